#pragma once
// Qt's own words in German: the file dialogs' buttons and labels, the command line's help and
// its faults. The game speaks German whatever the desktop's language, and so does Qt within it.
class QCoreApplication;

namespace QtTranslations {
// Loads qtbase_de.qm from the system's Qt translations and installs it into the application
// object that exists now; false when the translations are not installed.
bool install();
}
