#pragma once
#include "records/JsonBase.h"

// A row of "Table/pkbg": its key, in decimal, names a contest background sprite.
struct PKBG : Zel::JsonBase {};
