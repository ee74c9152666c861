// tolvek-drive: runs the workbench headless and drives its controls step by step (for end-to-end tests).
#include <iostream>
#include <string>
#include <vector>

#include "app/shell/Drive.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // The run ends the process itself once every file it wrote is closed.
    return app::DriveMain(args, std::cout, std::cerr, true);
}
