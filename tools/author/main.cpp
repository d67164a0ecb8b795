// stickwright-author: checks and solves shape puzzle files with the game's own code.
#include <iostream>
#include <string>
#include <vector>

#include "tools/author/AuthorCommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Marrowfen::Stickwright::Tools::Author::Run(args, std::cout, std::cerr);
}
