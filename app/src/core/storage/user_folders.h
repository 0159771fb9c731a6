#pragma once

#include <QString>

namespace kolvane {

// Where the program keeps the user's data. Normally the platform's folders;
// when the environment variable KOLVANE_USER_DIR names a folder, every one of
// them lives below it instead (documents/, support/, cache/, settings/), so
// tests and experiments never touch a user's real data.
class UserFolders
{
public:
    static QString documents();   // the box database files
    static QString appSupport();  // imported fonts, generated font configuration
    static QString cache();
    static QString temp();
    static QString settingsFile(); // empty when the platform's settings are used

    static constexpr const char *kOverrideVariable = "KOLVANE_USER_DIR";

private:
    static QString overridden(const char *sub);
};

} // namespace kolvane
