// Framework C's classes cross three binaries: their inline parts are compiled into each binary
// that uses them (the module, the host libraries, the reference host), their other operations
// live in the host's design library (dsn.dll) or its code-framework library (dsnc.dll), which
// export them. A class with an operation in one of them is declared with that library's
// visibility, so that its virtual table and type information are found there.
#pragma once

#define DSN_API __attribute__((visibility("default")))
#define DSNC_API __attribute__((visibility("default")))
