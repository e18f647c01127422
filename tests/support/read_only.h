// Making a file or a folder read-only so that writing to it really fails,
// also for a process that permission bits do not stop (root on Linux).
#pragma once

#include <string>

// Tries, in order: clearing the write permission (on Windows the read-only
// attribute), then on Linux the immutable flag. Returns how it succeeded
// ("permission bits" or "immutable flag"), or an empty string when this
// process can write to the path whatever was tried. `probeFolder` is a
// writable scratch folder where each way is tried on an entry of its own
// first.
std::string makeReadOnly(const std::string& path, const std::string& probeFolder);

// Undoes makeReadOnly, whichever way it worked.
void makeWritable(const std::string& path);
