// Bytes of a template read from a stream, for the dialog's file-by-file
// driver. The rest of the core makes bytes from bytes and uses no streams,
// so that the command line links none.
#pragma once

#include <cstddef>
#include <istream>

// Up to `count` bytes of a stream into `to`; returns how many it took. A
// stream that ends or fails first gives what it held until then (a file
// buffer's read error, which it throws, counts as the end, as in
// istream::read), and is left failed.
std::size_t takeBytes(std::istream& from, char* to, std::size_t count);
