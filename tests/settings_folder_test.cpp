// SPDX-License-Identifier: MIT
// Where the settings live: $XDG_CONFIG_HOME/xolvik/xolvik.conf, and the values of the file
// earlier versions kept carried over into it once, under an XDG_CONFIG_HOME of the test's own.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/settings_folder.h"

namespace {

// Where earlier versions kept the settings, under XDG_CONFIG_HOME.
const QString kEarlierFile =
    QStringLiteral("アプリケーション ウィザードで生成されたローカル アプリケーション/xolvik.conf");
const QString kOwnFile = QStringLiteral("xolvik/xolvik.conf");

// Values as the program stores them: numbers and switches as text, the map's geometry as
// bytes (any byte, as saveGeometry() makes them).
using Values = QMap<QString, QVariant>;
const Values kEarlier{{"helpLevel", "1"},
                      {"entryMode", "true"},
                      {"candidateMap/open", "true"},
                      {"candidateMap/geometry", QByteArray("\x01\xd9\xd0\xcb\x00\x03\xff", 7)}};

}  // namespace

class SettingsFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void carriedOver_data();
    void carriedOver();
    void carriedOverOnce();
    void oversizedFileSetAside();

private:
    QString path(const QString& file) const { return m_config.path() + '/' + file; }
    void write(const QString& file, const Values& values) const;
    Values read(const QString& file) const;

    QTemporaryDir m_config;
};

void SettingsFolderTest::initTestCase() {
    QVERIFY(m_config.isValid());
    // Before the first QSettings, which reads it once.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void SettingsFolderTest::cleanup() {
    QVERIFY(QDir(m_config.path()).removeRecursively());
    QVERIFY(QDir().mkpath(m_config.path()));
}

void SettingsFolderTest::write(const QString& file, const Values& values) const {
    QSettings settings(path(file), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it) {
        settings.setValue(it.key(), it.value());
    }
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

Values SettingsFolderTest::read(const QString& file) const {
    QSettings settings(path(file), QSettings::IniFormat);
    Values values;
    for (const QString& key : settings.allKeys()) {
        values[key] = settings.value(key);
    }
    return values;
}

// Empty: no such file.
void SettingsFolderTest::carriedOver_data() {
    QTest::addColumn<Values>("earlier");
    QTest::addColumn<Values>("own");
    QTest::addColumn<Values>("expected");

    QTest::newRow("earlier file, none of its own yet: every value taken over")
        << kEarlier << Values{} << kEarlier;
    QTest::newRow("a file of its own: kept as it is")
        << kEarlier << Values{{"helpLevel", "2"}} << Values{{"helpLevel", "2"}};
    QTest::newRow("neither: none made") << Values{} << Values{} << Values{};
}

void SettingsFolderTest::carriedOver() {
    QFETCH(Values, earlier);
    QFETCH(Values, own);
    QFETCH(Values, expected);
    if (!earlier.isEmpty()) {
        write(kEarlierFile, earlier);
    }
    if (!own.isEmpty()) {
        write(kOwnFile, own);
    }

    useOwnSettingsFolder();
    QCOMPARE(QSettings().fileName(), path(kOwnFile));
    QCOMPARE(QFileInfo::exists(path(kOwnFile)), !expected.isEmpty());
    QCOMPARE(read(kOwnFile), expected);
    QCOMPARE(QSettings().value("helpLevel"), expected.value("helpLevel"));
    QCOMPARE(read(kEarlierFile), earlier);  // left as it was
}

// Once only: what changes in the earlier file afterwards (an earlier version run again)
// stays there.
void SettingsFolderTest::carriedOverOnce() {
    write(kEarlierFile, kEarlier);
    useOwnSettingsFolder();
    QSettings().setValue("entryMode", false);
    write(kEarlierFile, {{"helpLevel", "0"}});

    useOwnSettingsFolder();
    QCOMPARE(QSettings().value("helpLevel").toInt(), 1);
    QCOMPARE(QSettings().value("entryMode").toBool(), false);
}

// A settings file far larger than any the program writes (a 50 MB one took seconds to read at
// each start and exit) is renamed and the defaults are used; one of the limit's size is read.
void SettingsFolderTest::oversizedFileSetAside() {
    write(kOwnFile, {{"helpLevel", "2"}});
    QFile file(path(kOwnFile));
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.resize(kSettingsLimit));
    file.close();
    QVERIFY(useOwnSettingsFolder().isEmpty());
    QCOMPARE(QSettings().value("helpLevel").toInt(), 2);

    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.write("\n[padding]\nx=1\n") > 0);
    file.close();
    QString said = useOwnSettingsFolder();
    QCOMPARE(said, QStringLiteral("the settings file %1 is larger than 1 MiB: set aside as "
                                  "%1.too-large, the defaults used")
                       .arg(path(kOwnFile)));
    QVERIFY(!QFileInfo::exists(path(kOwnFile)));
    QCOMPARE(QFileInfo(path(kOwnFile) + ".too-large").size(), kSettingsLimit + 15);
    QSettings settings;
    settings.sync();  // the cached values of the file set aside are dropped with it
    QCOMPARE(settings.value("helpLevel"), QVariant());
}

QTEST_GUILESS_MAIN(SettingsFolderTest)
#include "settings_folder_test.moc"
