// The SQLite build with the encryption codec (SQLCipher), used by every bank access.
#pragma once

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>
