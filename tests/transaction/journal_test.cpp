#include "transaction/journal.h"
