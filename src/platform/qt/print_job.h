// The print service's answer to a job that Qt handed to it.
#pragma once

#include <string>

namespace lotto {

// Throws PlatformError (Printing) when the print service did not take the
// last job sent to the printer; the number shown is its IPP status.
void checkJobTaken(const std::string& printerName);

}  // namespace lotto
