// The in-place editor controls a string grid owns, with the classes of every control in its slots.
#pragma once

#include "grid/core/GridEditorControls.h"
#include "grid/editing/ControlEditors.h"
#include "grid/editing/GridButtonEditor.h"
#include "grid/editing/GridCheckEditor.h"
#include "grid/editing/GridCombo.h"
#include "grid/editing/GridEditButtons.h"
#include "grid/editing/GridTransEditors.h"
