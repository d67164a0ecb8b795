#pragma once
// The commands of the authoring tool: check, solve, encode and help.
#include <ostream>
#include <string>
#include <vector>

namespace Marrowfen::Stickwright::Tools::Author {

// Runs one command line (without the program name); returns the process exit code.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace Marrowfen::Stickwright::Tools::Author
