#include "checks/title_check.h"

#include "checks/quoted.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"

std::string titleProblem(const std::string& title)
{
    if (title.empty())
        return "the title is empty";
    if (title.size() > static_cast<size_t>(maxTitleBytes))
        return "the title is " + std::to_string(title.size()) + " bytes long; at most " +
               std::to_string(maxTitleBytes) + " fit";
    if (isDeviceName(title) || isConsoleName(title))
        return "the title " + quoted(title) +
               " is a device name on Windows (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$, CONOUT$)";
    if (!isPlainFileNameComponent(title))
        return "the title " + quoted(title) +
               " cannot be part of a file name (no / \\ : * ? \" < > | or control characters)";
    return std::string();
}
