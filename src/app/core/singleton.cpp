#include "app/core/singleton.h"
