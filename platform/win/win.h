#pragma once
// The whole window layer.
#include "platform/win/constants.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/hooks.h"
#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/messages.h"
#include "platform/win/paint.h"
#include "platform/win/region.h"
#include "platform/win/system.h"
#include "platform/win/types.h"
#include "platform/win/window.h"
