#pragma once

#include <limits>

// Il formato di long double sulle piattaforme provate. Le prove che dipendono dal
// formato dicono, con questa costante, che cosa attendono su ciascuna.
#if defined(__x86_64__)
constexpr int mantissaLongDouble = 64;  // x87 esteso a 80 bit, anche in forme.exe (MinGW-w64)
#elif defined(__aarch64__)
constexpr int mantissaLongDouble = 113;  // IEEE a quadrupla precisione
#elif defined(__arm__)
constexpr int mantissaLongDouble = 53;  // lo stesso double
#else
#error "piattaforma non provata: scrivere qui la mantissa del suo long double"
#endif

static_assert(std::numeric_limits<long double>::digits == mantissaLongDouble,
              "long double non ha il formato atteso su questa piattaforma");
