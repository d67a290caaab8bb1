// A user's picture used every way the designer uses one (picture element, image knob, knob strip,
// switch states), each element copied as an edit's command and the previews copy it, and drawn:
// the picture's pixels are held a bounded number of times, however many copies there are. A
// copy drawn into gets pixels of its own and leaves the others' alone.
#include <gtest/gtest.h>

#include "model/image_states.h"
#include "model/knobs.h"
#include "model/picture_element.h"
#include "platform/gdiplus/brush.h"
#include "tests/support/allocations.h"
#include "tests/support/scene.h"

namespace {

using namespace GGauge;

// What one edit does with an element: a clone for the page, then the command's two states.
template <typename T>
void CopyAsAnEditDoes(const T& element, std::vector<std::unique_ptr<GDataSystem>>& kept) {
  std::unique_ptr<T> clone(element.Clone());
  kept.push_back(std::make_unique<T>(*clone));
  kept.push_back(std::make_unique<T>(*clone));
}

TEST(PictureCopies, EveryUseOfAPictureSharesItsPixels) {
  constexpr int kSide = 1024;
  constexpr std::size_t kPictureBytes = std::size_t(kSide) * kSide * 4;
  ImageHolder picture;
  {
    auto* bitmap = new Gdiplus::Bitmap(kSide, kSide);
    Gdiplus::Graphics g(bitmap);
    Gdiplus::SolidBrush teal(Gdiplus::Color(0xFF008080u));
    g.FillRectangle(&teal, 0, 0, kSide, kSide);
    ImageHolder::Attach(picture, bitmap);
  }
  // The picture as a file gives it, never drawn into.
  std::unique_ptr<Gdiplus::Image> loaded(picture.image->Clone());
  ImageHolder::Reset(picture);
  ImageHolder::Attach(picture, loaded.release());

  support::Gauge gauge(200, 200);
  std::vector<std::unique_ptr<GDataSystem>> kept;
  std::vector<std::unique_ptr<GDataRoot>> previews;
  const std::size_t peak = support::PeakDuring([&] {
    for (int edit = 0; edit < 4; ++edit) {
      auto* element = gauge.Add<GMbImage>();
      element->SetPicture(&picture);
      auto* knob = gauge.Add<GMbImageKnob>();
      knob->SetPicture(&picture);
      auto* strip = gauge.Add<GMbKnob>();
      FillHelper::SetRotaryStrip(strip->fill, picture);
      strip->fill.usePicture = 1;
      strip->style = kStyleUserPicture;
      CopyAsAnEditDoes(*element, kept);
      CopyAsAnEditDoes(*knob, kept);
      CopyAsAnEditDoes(*strip, kept);
      previews.emplace_back(gauge.root.Clone());
    }
    gauge.Draw();
    for (const auto& preview : previews) preview->Draw(gauge.canvas.graphics);
  });
  if (support::kAllocationsSeen) {
    EXPECT_LT(peak, kPictureBytes / 2) << "no copy of the picture's pixels";
  }
  EXPECT_EQ(gauge.At(100, 100), 0xFF008080u);

  // Two switch states cut from the picture as a two-frame strip: its two halves, once.
  support::Gauge states(200, 200);
  auto* lamp = states.Add<GMbImageState>();
  lamp->ClearStates();
  const std::size_t cut = support::PeakDuring([&] {
    lamp->AddStateFromImage(picture, 0);
    lamp->AddStateFromImage(picture, 1);
    for (int edit = 0; edit < 4; ++edit) CopyAsAnEditDoes(*lamp, kept);
    states.Draw();
  });
  if (support::kAllocationsSeen) {
    EXPECT_LT(cut, kPictureBytes + kPictureBytes / 4);
  }
}

TEST(PictureCopies, DrawingIntoACopyLeavesTheOthersAsTheyWere) {
  Gdiplus::Bitmap original(8, 8);
  {
    Gdiplus::Graphics g(&original);
    g.Clear(Gdiplus::Color(0xFF0000FFu));
  }
  std::unique_ptr<Gdiplus::Image> first(original.Clone()), second(original.Clone());
  std::unique_ptr<Gdiplus::Image> ofFirst(first->Clone());
  {
    Gdiplus::Graphics g(first.get());
    g.Clear(Gdiplus::Color(0xFFFF0000u));
  }
  static_cast<Gdiplus::Bitmap*>(second.get())->SetPixel(1, 1, Gdiplus::Color(0xFF00FF00u));
  EXPECT_EQ(original.GetPixelArgb(1, 1), 0xFF0000FFu);
  EXPECT_EQ(first->GetPixelArgb(1, 1), 0xFFFF0000u);
  EXPECT_EQ(second->GetPixelArgb(1, 1), 0xFF00FF00u);
  EXPECT_EQ(second->GetPixelArgb(2, 2), 0xFF0000FFu);
  EXPECT_EQ(ofFirst->GetPixelArgb(1, 1), 0xFF0000FFu);
  // A copy made while the image is being drawn into is not reached by the rest of the drawing.
  std::unique_ptr<Gdiplus::Image> during;
  {
    Gdiplus::Graphics g(first.get());
    g.Clear(Gdiplus::Color(0xFFFFFFFFu));
    during.reset(first->Clone());
    g.Clear(Gdiplus::Color(0xFF000000u));
  }
  EXPECT_EQ(during->GetPixelArgb(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(first->GetPixelArgb(1, 1), 0xFF000000u);
  EXPECT_EQ(ofFirst->GetPixelArgb(1, 1), 0xFF0000FFu);
}

}  // namespace
