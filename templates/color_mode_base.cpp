/*
 * Puts mode k first: with k = 2, variants 0 to 3 give 2, 0, 1, 3.
 */
#include "templates/color_mode_base.h"

int ModeShownFirst(int k, int variant) {
  if (variant == 0) return k;
  const int before = variant - 1;
  return before < k ? before : variant;
}
