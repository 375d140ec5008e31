#pragma once
// The helper of Utility that opens the shared dialog.

namespace Utility {
// The quit question: Yes quits the application, No only closes.
void ShowAppQuitDialog();
}  // namespace Utility
