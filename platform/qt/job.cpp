#include "platform/qt/job.h"
