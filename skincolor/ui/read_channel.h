// Turns the text of a channel field into the int handed to the generator.
#pragma once

// Reads the leading decimal number of `text` the way the C library's strtod
// does in the "C" locale, then truncates it toward zero: leading white space,
// an optional sign, digits with an optional fraction and an optional
// exponent; anything after that is ignored. Text without a leading number
// gives 0. Hexadecimal, "inf" and "nan" are not read (they give 0). A value
// that does not fit an int gives INT_MIN; one too small for a double, 0.
// The result is the same on every platform and in every locale.
int readChannel(const char* text);
