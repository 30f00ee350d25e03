#include "formula/Parsing.h"
