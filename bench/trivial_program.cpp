// The baseline for the memory measurement: a C++ program, built and linked
// like skincolor-cli (its C++ runtime linked in, the standard streams set
// up), that does nothing.
#include <iostream>

int main()
{
    std::cout.flush();
    return 0;
}
