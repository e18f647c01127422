/*
 * Turns a kind of failure into a fixed phrase, with no path and no full stop, for a message to
 * give as its reason.
 */
#include "platform/file_system.h"

std::string fileErrorText(FileError error)
{
    switch (error) {
    case FileError::none:
        return "no error";
    case FileError::noSpace:
        return "no space left on the device";
    case FileError::readOnly:
        return "it is read-only";
    case FileError::denied:
        return "permission denied";
    case FileError::busy:
        return "it is in use";
    case FileError::notFound:
        return "not found";
    case FileError::notAFile:
        return "it is not a file";
    case FileError::notEmpty:
        return "it is not empty";
    case FileError::tooManyOpen:
        return "too many open files";
    case FileError::crossDevice:
        return "on another device (a move cannot cross it)";
    case FileError::pathTooLong:
        return "the path is too long";
    case FileError::other:
        // Leaves the switch for the general words below, as a value outside the enumeration does;
        // without a default label, compilers can warn of a kind left out.
        break;
    }
    return "the system refused";
}
