/*
 * Turns encoded picture bytes, from memory or from a file, into a Bitmap, and writes an image back
 * out as PNG. The decoding entry points find the format from the signature and meet in Decode,
 * which checks the header against the limits before it picks a decoder. LoadImageFile first reads
 * the file through ReadPictureFile, then takes the same path and puts a failure into words. A
 * refusal travels as a null pointer plus a Status, and no state is kept between calls.
 */
#include "platform/gdiplus/image_codec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/gdiplus/image_decoders.h"
#include "platform/gdiplus/image_header.h"
#include "platform/sys/utf.h"

namespace Gdiplus {

namespace {

std::unique_ptr<Bitmap> Fail(Status* status, Status s) {
  if (status) *status = s;
  return nullptr;
}

// Cairo's write callback: closure is the vector EncodePng passes. The PNG may arrive in several
// pieces, so each is appended to the end.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::vector<unsigned char>*>(closure)->insert(
      static_cast<std::vector<unsigned char>*>(closure)->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

std::unique_ptr<Bitmap> Decode(std::span<const unsigned char> bytes, ImageFormat format, Status* status) {
  ImageHeader header;
  if (format == ImageFormat::None) return Fail(status, UnknownImageFormat);
  if (!ReadImageHeader(bytes, format, header)) return Fail(status, InvalidParameter);
  // Refused before any pixel is decoded: the header alone decides.
  if (!WithinImageLimits(header)) return Fail(status, ValueOverflow);
  // Handed to the decoder, which overwrites it when it fails; Fail below passes that reason on.
  Status s = Ok;
  cairo_surface_t* surface = format == ImageFormat::Png    ? detail::DecodePngSurface(bytes, &s)
                             : format == ImageFormat::Tiff ? detail::DecodeTiffSurface(bytes, &s)
                             : format == ImageFormat::Jpeg ? detail::DecodeJpegSurface(bytes, &s)
                                                           : detail::DecodePixbufSurface(bytes, format, &s);
  if (!surface) return Fail(status, s);
  if (status) *status = Ok;
  // The Bitmap adopts the surface, so it is not destroyed here.
  return std::make_unique<Bitmap>(surface);
}

// Reads a whole regular file of at most the size limit, checking its signature first.
Status ReadPictureFile(const std::wstring& path, std::vector<unsigned char>& bytes, std::string* why) {
  auto refuse = [why](Status s, const char* text) {
    if (why) *why = text;
    return s;
  };
  std::string name;
  try {
    name = sys::ToUtf8(path);
  } catch (const sys::TextConversionError&) {
    return refuse(FileNotFound, "its name is not valid text");
  }
  // An embedded NUL would end c_str() early and open a different, shorter name.
  if (name.empty() || name.find('\0') != std::string::npos) return refuse(FileNotFound, "its name is not valid");
  // Non-blocking, so that opening a FIFO does not wait for a writer; it is refused just after.
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    // Saved at once, because building the text below may change errno.
    const int error = errno;
    if (why) *why = std::string("it cannot be opened (") + std::strerror(error) + ")";
    return error == EACCES || error == EPERM ? AccessDenied : FileNotFound;
  }
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  // Examines the open descriptor, not the path, so the checks hold for the very file that is read
  // even if the name is replaced meanwhile.
  struct stat st {};
  if (fstat(fd, &st) != 0) return refuse(Win32Error, "it cannot be examined");
  if (S_ISDIR(st.st_mode)) return refuse(AccessDenied, "it is a folder");
  if (!S_ISREG(st.st_mode)) return refuse(AccessDenied, "it is not a regular file");
  if (std::uint64_t(st.st_size) > kMaxImageFileBytes) return refuse(OutOfMemory, "the file is too large for a picture");
  // The signature is checked before the rest is read. A file that shrinks while read is cut
  // short and fails to decode; one that grows is read to its size at the start.
  bytes.assign(std::min<std::size_t>(std::size_t(st.st_size), 16), 0);
  std::size_t done = 0;
  // Pass 0 reads up to 16 bytes, pass 1 the rest, with done carrying over: for a 100-byte file, 16
  // and then 84. A file of 16 bytes or fewer leaves pass 1 nothing to read.
  for (int part = 0; part < 2; ++part) {
    while (done < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return refuse(Win32Error, "it cannot be read");
      if (n == 0) break;
      done += std::size_t(n);
    }
    if (part == 0) {
      // Only the bytes really read are examined, not the zero padding; an empty file therefore
      // ends here as an unknown format.
      if (SniffImageFormat(std::span(bytes.data(), done)) == ImageFormat::None)
        return refuse(UnknownImageFormat, "it is not a BMP, JPEG, GIF, PNG or TIFF picture");
      bytes.resize(std::size_t(st.st_size));
    }
  }
  // Drops the zeros left at the end when the file ran out early.
  bytes.resize(done);
  return Ok;
}

}  // namespace

std::unique_ptr<Bitmap> DecodePng(std::span<const unsigned char> bytes, Status* status) {
  if (SniffImageFormat(bytes) != ImageFormat::Png) return Fail(status, UnknownImageFormat);
  return Decode(bytes, ImageFormat::Png, status);
}

// An unrecognised signature gives ImageFormat::None, which Decode refuses.
std::unique_ptr<Bitmap> DecodeImage(std::span<const unsigned char> bytes, Status* status) {
  return Decode(bytes, SniffImageFormat(bytes), status);
}

static_assert(kMaxImagePixels == std::uint64_t(4096) * 4096, "the reason for a refused size names the limit");

std::unique_ptr<Bitmap> LoadImageFile(const std::wstring& path, Status* status, std::string* why) {
  std::vector<unsigned char> bytes;
  // Fills *why itself when it fails, so only decoding failures are worded below.
  const Status read = ReadPictureFile(path, bytes, why);
  if (read != Ok) return Fail(status, read);
  // A local status, because the wording needs it even when the caller passes none.
  Status decoded = Ok;
  std::unique_ptr<Bitmap> bitmap = DecodeImage(bytes, &decoded);
  if (status) *status = decoded;
  if (!bitmap && why) {
    if (decoded == UnknownImageFormat) {
      *why = "it is not a BMP, JPEG, GIF, PNG or TIFF picture";
    } else if (decoded == ValueOverflow) {
      *why = "it has more pixels than 4096 x 4096, or a side longer than " + std::to_string(kMaxImageSide) + " pixels";
    } else if (decoded == OutOfMemory) {
      *why = "there is not enough memory to decode it";
    } else {
      *why = "it is damaged or cut short";
    }
  }
  return bitmap;
}

// Surface() decodes a deferred image first. *out is replaced only after the whole PNG is written,
// so a failure leaves it as it was.
bool EncodePng(const Image& image, std::vector<unsigned char>* out) {
  cairo_surface_t* s = image.Surface();
  if (!s || !out || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return false;
  if (cairo_image_surface_get_width(s) <= 0 || cairo_image_surface_get_height(s) <= 0) return false;
  std::vector<unsigned char> bytes;
  // Completes pending drawing before the pixels are read.
  cairo_surface_flush(s);
  if (cairo_surface_write_to_png_stream(s, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS) return false;
  *out = std::move(bytes);
  return true;
}

}  // namespace Gdiplus
