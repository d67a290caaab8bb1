#pragma once
// The thin framework classes.
#include "platform/afx/app.h"
#include "platform/afx/controls.h"
#include "platform/afx/dc.h"
#include "platform/afx/dialog.h"
#include "platform/afx/file_dialog.h"
#include "platform/afx/gdi_objects.h"
#include "platform/afx/geometry.h"
#include "platform/afx/sync.h"
#include "platform/afx/wnd.h"
