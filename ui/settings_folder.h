// SPDX-License-Identifier: MIT
// Where the program keeps its settings (the help level, the entry mode, the candidate map's
// place): a folder of its own, $XDG_CONFIG_HOME/xolvik/xolvik.conf (~/.config/xolvik/ unless
// XDG_CONFIG_HOME says otherwise), which QSettings() opens once useOwnSettingsFolder() ran.
#pragma once

#include <QString>

class QSettings;

// Larger than this, a settings file is none the program wrote: it is not read.
constexpr qint64 kSettingsLimit = 1 << 20;  // 1 MiB

// Names the program for QSettings (organization and application "xolvik"). The first time,
// when that file does not exist yet, it takes over the values of the file earlier versions
// kept under the name of the wizard that first made the program (see settings_folder.cpp);
// that file stays as it was. A file of its own larger than kSettingsLimit is set aside
// first (setAsideIfTooLarge) and said on standard error; what was said is returned, empty
// when nothing. An earlier file that large is not carried over.
QString useOwnSettingsFolder();

// Renames the file at `path` to PATH.too-large when it is larger than kSettingsLimit (the
// defaults are then used): what to say of it, empty when it was not.
QString setAsideIfTooLarge(const QString& path);

// Copies every value of `from` into `to` when `to`'s file does not exist yet and `from`'s
// does; true when it copied and wrote them.
bool carrySettingsOver(const QSettings& from, QSettings& to);
