#pragma once
// The simulated values of the live view: one small generator per value-driven element, asked for
// its next value on every simulation tick.

// Seeds the process-wide generator from the calendar time, then with its own first number.
void ReseedFromClock();

class CRandomBase {
 public:
  virtual ~CRandomBase() = default;
  virtual double Next() { return 0; }
};

// A random walk in equal steps towards whole-number offsets from min.
class CRandom : public CRandomBase {
 public:
  // Reseeds from the clock and picks a first target.
  CRandom();
  // Stores the range, walks from 0 again: target 0, reseed, pick a target.
  void SetRange(double lo, double hi);
  // Arrives at the old target and chooses the next one.
  void PickTarget();
  double Next() override;

  double value = 0;
  double target = 0;
  double step = 0.5;
  double min = 0;
  double max = 100;
  int up = 0;
};

// The fields and the hold rule of the two counters.
class CRandomCounter : public CRandomBase {
 public:
  double min = 0;
  double max = 10000;
  double value = 0;
  double step = 1;
  int counter = 0;
  int hold = 1;

 protected:
  // Holds the value for hold calls, then moves it by step in the direction given, wrapping
  // past an end to the other end.
  double Advance(bool up);
};

// Counts up by step; past max it starts again at min.
class CRandomAcc : public CRandomCounter {
 public:
  double Next() override { return Advance(true); }
};

// Counts down by step; below min it starts again at max.
class CRandomSubtracter : public CRandomCounter {
 public:
  double Next() override { return Advance(false); }
};

// Cycles the state indexes first..last, holding each for hold calls.
class CRandomState : public CRandomBase {
 public:
  double Next() override;

  int first = 0;
  int last = 2;
  int current = 0;
  int hold = 1;
  int counter = 0;
};
