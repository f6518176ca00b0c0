#include "tests/support/ui/TestWindow.h"
