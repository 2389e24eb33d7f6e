#pragma once

#include <string>

namespace velmora::bench {

// Selecting every photo of folder in the open dialog at once (as Ctrl+A does): the program's
// dialog with its picture pane, until the pane shows the first photo, against the same
// system dialog without the pane. Prints both and their ratio, medians of rounds alternating
// runs.
void RunDialogBench(const std::string& folder, int rounds);

}  // namespace velmora::bench
