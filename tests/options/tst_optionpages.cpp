#include "display/controls.h"
#include "game/gamerules.h"
#include "game/presets.h"
#include "options/colorpage.h"
#include "options/consolepage.h"
#include "options/gamepage.h"
#include "options/generalpage.h"
#include "options/hallpage.h"
#include "options/keyboardpage.h"
#include "options/keyspage.h"
#include "options/networkpage.h"
#include "options/optionsdialog.h"
#include "options/playerspage.h"
#include "options/setspage.h"
#include "options/settingswindow.h"
#include "options/shotclockpage.h"
#include "options/sponsorspage.h"
#include "options/teamspage.h"
#include "options/textpage.h"
#include "settings/appsettings.h"
#include "teams/teamlibrary.h"
#include "tests/support/fakes.h"
#include "tests/support/testenv.h"
#include "web/httpfront.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// Each page of the options shows its own settings and gives back exactly
// those: every setting has a value of its own here, and a page that stores
// into the defaults must change its own settings and no other.
class TestOptionPages : public QObject
{
    Q_OBJECT

    ScriptedDialogs dialogs;
    QTemporaryDir dataHome;

    static Settings distinctSettings()
    {
        Settings s;
        s.FormColor = 0x010203;
        s.LEDTimeColor = 0x040506;
        s.LEDScoreColor = 0x070809;
        s.LEDBackColor = 0x0A0B0C;
        s.HomeColor = 0x0D0E0F;
        s.GuestColor = 0x101112;
        s.TextColor = 0x131415;
        s.StartStopClockKey = 'k';
        s.ResetClockKey = 'm';
        s.BuzzerKey = 'n';
        s.BuzzerFile = QStringLiteral("/sounds/horn.wav");
        s.WholeScoreEntry = 1;
        s.HomeText = QStringLiteral("Lions");
        s.GuestText = QStringLiteral("Tigers");
        s.SectionText1 = QStringLiteral("First half");
        s.SectionText2 = QStringLiteral("Second half");
        s.TeamSize = 33;
        s.CreditText = QStringLiteral("Gym 3");
        s.CountDown = 1;
        s.PeriodLength = QStringLiteral("12.00");
        s.Periods = 3;
        s.BreakLengths = QStringLiteral("1.30, 0.45");
        s.OvertimeLength = QStringLiteral("4.00");
        s.NextPeriodKey = 'N';
        s.PreviousPeriodKey = 'P';
        s.SkipBreakKey = 'K';
        s.NewGameKey = 'G';
        s.TimeoutsPerGame = 2;
        s.TimeoutsPerHalf = QStringLiteral("1, 2");
        s.TimeoutLength = QStringLiteral("0.45");
        s.HomeTimeoutKey = 'H';
        s.GuestTimeoutKey = 'J';
        s.Section2Role = QStringLiteral("fouls");
        s.FoulsReset = QStringLiteral("half");
        s.FoulBonusAt = 4;
        s.ScoreDigits = 3;
        s.AudienceScreen = 2;
        s.OperatorHints = 2;
        s.Language = QStringLiteral("nl");
        s.WebServer = 1;
        s.WebPort = 8181;
        s.WebAddress = QStringLiteral("127.0.0.1");
        s.Api = 1;
        s.ApiToken = QStringLiteral("token-of-the-test");
        s.ConsoleSource = QStringLiteral("stramatel");
        s.ConsoleGameSport = QStringLiteral("handball");
        s.ConsoleDevice = QStringLiteral("/dev/serial/by-id/usb-rs485");
        s.ConsoleBaud = 9600;
        s.ConsoleListenPort = 4010;
        s.ShotClockEnabled = 1;
        s.ShotClockLength = 30;
        s.ShotClockShortLength = 20;
        s.ShotClockLinked = 0;
        s.ShotClockStopGameAtZero = 1;
        s.ShotClockResetOnScore = 1;
        s.ShotClockSound = QStringLiteral("/sounds/shot.wav");
        s.ShotClockResetKey = 'X';
        s.ShotClockShortKey = 'V';
        s.ShotClockHoldKey = 'M';
        s.ShotClockBlankKey = 'D';
        s.PossessionKey = 'A';
        s.SetsEnabled = 1;
        s.SetsToWin = 2;
        s.SetsPointsPerSet = 21;
        s.SetsLastSetPoints = 15;
        s.SetsWinBy = 3;
        s.SetsCap = 30;
        s.SetsServeEvery = 5;
        s.SetsTimeoutsPerSet = 1;
        s.SetsSwitchSidesEvery = 7;
        s.SetsLastSetSwitchSidesEvery = 4;
        s.SetsIntervalAt = 11;
        s.SetsClock = 0;
        s.PointHomeKey = 'Q';
        s.PointGuestKey = 'W';
        s.FirstServerKey = 'Y';
        s.SponsorSlideSeconds = 12;
        s.SponsorsDuring = QStringLiteral("breaks,timeouts");
        s.PlayerFoulLimit = 6;
        s.PenaltyLengths = QStringLiteral("1.30, 3.00");
        s.PenaltyEndsOnGoal = 1;
        s.SuspensionsToDisqualify = 4;
        s.PlayerFoulKey = 'F';
        s.PenaltyKey = 'E';
        s.MuteKey = 'U';
        s.ShortHornKey = 'Z';
        return s;
    }

    std::unique_ptr<OptionsPage> makePage(const QString &name, const Settings &workingCopy)
    {
        const OptionsServices services{dialogs, {}, [workingCopy] { return workingCopy; }};
        if (name == u"keyboard")
            return std::make_unique<KeyboardPage>(services);
        if (name == u"colour")
            return std::make_unique<ColorPage>(services);
        if (name == u"text")
            return std::make_unique<TextPage>(services);
        if (name == u"keys")
            return std::make_unique<KeysPage>(services);
        if (name == u"general")
            return std::make_unique<GeneralPage>(services);
        if (name == u"game")
            return std::make_unique<GamePage>(services);
        if (name == u"shot clock")
            return std::make_unique<ShotClockPage>(services);
        if (name == u"sets")
            return std::make_unique<SetsPage>(services);
        if (name == u"sponsors")
            return std::make_unique<SponsorsPage>(services);
        if (name == u"players")
            return std::make_unique<PlayersPage>(services);
        if (name == u"console")
            return std::make_unique<ConsolePage>(services);
        return std::make_unique<NetworkPage>(services);
    }

    // What a control shows, as text.
    static QString shown(const QWidget *control)
    {
        if (auto *swatch = qobject_cast<const PictureBox *>(control))
            return QString::number(swatch->backColor());
        if (auto *check = qobject_cast<const QCheckBox *>(control))
            return check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        if (auto *button = qobject_cast<const QPushButton *>(control))
            return button->text();
        if (auto *label = qobject_cast<const QLabel *>(control))
            return label->text();
        if (auto *box = qobject_cast<const QLineEdit *>(control))
            return box->text();
        if (auto *spin = qobject_cast<const QSpinBox *>(control))
            return QString::number(spin->value());
        if (auto *combo = qobject_cast<const QComboBox *>(control))
            return combo->currentData().isValid() ? combo->currentData().toString()
                                                  : combo->currentText();
        return QStringLiteral("(no text)");
    }

    static QString keyOf(const SettingsEntry &entry) { return QLatin1StringView(entry.key); }

    static bool sameField(const Settings &a, const Settings &b, const SettingsEntry &entry)
    {
        return std::visit([&](auto member) { return a.*member == b.*member; }, entry.member);
    }

    // The page the settings window has in front.
    static QWidget *pageShown(const SettingsWindow &window)
    {
        return window.findChild<QStackedWidget *>(QStringLiteral("stkSettingsPages"))
            ->currentWidget();
    }

    static QByteArray storeContent()
    {
        QFile file(TestEnvironment::storeFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void choosePreset(const QDialog &options, const QString &name)
    {
        auto *presets = options.findChild<QComboBox *>(QStringLiteral("cboPreset"));
        const int index = presets->findText(name);
        QVERIFY2(index >= 0, qPrintable(name));
        presets->setCurrentIndex(index);
        emit presets->activated(index);
    }

private slots:
    // A club's preset that names only some rules.
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(Presets::userFolder()));
        QFile minis(Presets::userFolder() + QStringLiteral("/minis.ini"));
        QVERIFY(minis.open(QIODevice::WriteOnly));
        minis.write("[Preset]\nName=Minis\n[ClockSettings]\nPeriods=4\nPeriodLength=8.00\n");
    }

    void init()
    {
        TestEnvironment::clearStore();
        dialogs = ScriptedDialogs{};
    }

    void eachPageShowsAndStoresItsOwnSettings_data()
    {
        using Shown = QList<std::pair<QString, QString>>;
        QTest::addColumn<QString>("page");
        QTest::addColumn<Shown>("controls");
        QTest::addColumn<QStringList>("keys");
        const auto colour = [](int bgr) { return QString::number(bgr); };
        QTest::newRow("keyboard") << QStringLiteral("keyboard")
                                  << Shown{{u"lblStartStopK"_qs, u"k"_qs},
                                           {u"lblResetK"_qs, u"m"_qs},
                                           {u"lblBuzzerK"_qs, u"n"_qs},
                                           {u"lblBuzzerSound"_qs, u"/sounds/horn.wav"_qs}}
                                  << QStringList{u"StartStopClockKey"_qs, u"ResetClockKey"_qs,
                                                 u"BuzzerKey"_qs, u"BuzzerFile"_qs};
        QTest::newRow("keys")
            << QStringLiteral("keys")
            << Shown{{u"cmdNextPeriodK"_qs, u"N"_qs},  {u"cmdPreviousPeriodK"_qs, u"P"_qs},
                     {u"cmdSkipBreakK"_qs, u"K"_qs},   {u"cmdNewGameK"_qs, u"G"_qs},
                     {u"cmdHomeTimeoutK"_qs, u"H"_qs}, {u"cmdGuestTimeoutK"_qs, u"J"_qs},
                     {u"chkWholeScore"_qs, u"on"_qs},  {u"cboOperatorHints"_qs, u"never"_qs},
                     {u"cmdMuteK"_qs, u"U"_qs},        {u"cmdShortHornK"_qs, u"Z"_qs}}
            << QStringList{u"NextPeriodKey"_qs,   u"PreviousPeriodKey"_qs, u"SkipBreakKey"_qs,
                           u"NewGameKey"_qs,      u"HomeTimeoutKey"_qs,    u"GuestTimeoutKey"_qs,
                           u"WholeScoreEntry"_qs, u"OperatorHints"_qs,     u"MuteKey"_qs,
                           u"ShortHornKey"_qs};
        QTest::newRow("colour")
            << QStringLiteral("colour")
            << Shown{{u"picBackC"_qs, colour(0x010203)},     {u"picLedTimeC"_qs, colour(0x040506)},
                     {u"picLedScoreC"_qs, colour(0x070809)}, {u"picLedBackC"_qs, colour(0x0A0B0C)},
                     {u"picHomeC"_qs, colour(0x0D0E0F)},     {u"picGuestC"_qs, colour(0x101112)},
                     {u"picTextC"_qs, colour(0x131415)}}
            << QStringList{u"FormColor"_qs,    u"LEDTimeColor"_qs, u"LEDScoreColor"_qs,
                           u"LEDBackColor"_qs, u"HomeColor"_qs,    u"GuestColor"_qs,
                           u"TextColor"_qs};
        QTest::newRow("text") << QStringLiteral("text")
                              << Shown{{u"txtHomeText"_qs, u"Lions"_qs},
                                       {u"txtGuestText"_qs, u"Tigers"_qs},
                                       {u"txtSectText1"_qs, u"First half"_qs},
                                       {u"txtSectText2"_qs, u"Second half"_qs}}
                              << QStringList{u"HomeText"_qs, u"GuestText"_qs, u"SectionText1"_qs,
                                             u"SectionText2"_qs, u"TeamSize"_qs};
        // The buzzer's file is the options' own; it only shows here.
        QTest::newRow("general") << QStringLiteral("general")
                                 << Shown{{u"txtCreditText"_qs, u"Gym 3"_qs},
                                          {u"cboLanguage"_qs, u"nl"_qs},
                                          {u"lblTestSound"_qs, u"/sounds/horn.wav"_qs}}
                                 << QStringList{u"CreditText"_qs, u"Language"_qs};
        QTest::newRow("game") << QStringLiteral("game")
                              << Shown{{u"chkCountDown"_qs, u"on"_qs},
                                       {u"txtPeriod"_qs, u"12.00"_qs},
                                       {u"spnPeriods"_qs, u"3"_qs},
                                       {u"txtBreaks"_qs, u"1.30, 0.45"_qs},
                                       {u"txtOvertime"_qs, u"4.00"_qs},
                                       {u"spnTimeoutsPerGame"_qs, u"2"_qs},
                                       {u"txtTimeoutsPerHalf"_qs, u"1, 2"_qs},
                                       {u"txtTimeoutLength"_qs, u"0.45"_qs},
                                       {u"cboSection2Role"_qs, u"fouls"_qs},
                                       {u"cboFoulsReset"_qs, u"half"_qs},
                                       {u"spnFoulBonusAt"_qs, u"4"_qs},
                                       {u"spnScoreDigits"_qs, u"3"_qs},
                                       {u"spnAudienceScreen"_qs, u"2"_qs},
                                       {u"cboPreset"_qs, u"Custom"_qs}}
                              << QStringList{u"CountDown"_qs,       u"PeriodLength"_qs,
                                             u"Periods"_qs,         u"BreakLengths"_qs,
                                             u"OvertimeLength"_qs,  u"TimeoutsPerGame"_qs,
                                             u"TimeoutsPerHalf"_qs, u"TimeoutLength"_qs,
                                             u"Section2Role"_qs,    u"FoulsReset"_qs,
                                             u"FoulBonusAt"_qs,     u"ScoreDigits"_qs,
                                             u"AudienceScreen"_qs};
        QTest::newRow("network") << QStringLiteral("network")
                                 << Shown{{u"chkWebServer"_qs, u"on"_qs},
                                          {u"spnWebPort"_qs, u"8181"_qs},
                                          {u"chkApi"_qs, u"on"_qs},
                                          {u"edtApiToken"_qs, u"token-of-the-test"_qs}}
                                 << QStringList{u"WebServer"_qs, u"WebPort"_qs, u"WebAddress"_qs,
                                                u"Api"_qs, u"ApiToken"_qs};
        QTest::newRow("shot clock") << QStringLiteral("shot clock")
                                    << Shown{{u"chkShotClock"_qs, u"on"_qs},
                                             {u"spnShotClockLength"_qs, u"30"_qs},
                                             {u"spnShotClockShort"_qs, u"20"_qs},
                                             {u"chkShotClockLinked"_qs, u"off"_qs},
                                             {u"chkShotClockStopsGame"_qs, u"on"_qs},
                                             {u"chkShotClockResetOnScore"_qs, u"on"_qs},
                                             {u"edtShotClockSound"_qs, u"/sounds/shot.wav"_qs},
                                             {u"cmdShotClockResetK"_qs, u"X"_qs},
                                             {u"cmdShotClockShortK"_qs, u"V"_qs},
                                             {u"cmdShotClockHoldK"_qs, u"M"_qs},
                                             {u"cmdShotClockBlankK"_qs, u"D"_qs},
                                             {u"cmdPossessionK"_qs, u"A"_qs}}
                                    << QStringList{u"ShotClockSettings/Enabled"_qs,
                                                   u"Length"_qs,
                                                   u"ShortLength"_qs,
                                                   u"Linked"_qs,
                                                   u"StopGameAtZero"_qs,
                                                   u"ResetOnScore"_qs,
                                                   u"ShotClockSound"_qs,
                                                   u"ShotClockResetKey"_qs,
                                                   u"ShotClockShortKey"_qs,
                                                   u"ShotClockHoldKey"_qs,
                                                   u"ShotClockBlankKey"_qs,
                                                   u"PossessionKey"_qs};
        QTest::newRow("sets")
            << QStringLiteral("sets")
            << Shown{{u"chkSets"_qs, u"on"_qs},         {u"spnSetsToWin"_qs, u"2"_qs},
                     {u"spnPointsPerSet"_qs, u"21"_qs}, {u"spnLastSetPoints"_qs, u"15"_qs},
                     {u"spnWinBy"_qs, u"3"_qs},         {u"spnCap"_qs, u"30"_qs},
                     {u"spnServeEvery"_qs, u"5"_qs},    {u"spnTimeoutsPerSet"_qs, u"1"_qs},
                     {u"spnSwitchSides"_qs, u"7"_qs},   {u"spnLastSetSwitchSides"_qs, u"4"_qs},
                     {u"spnIntervalAt"_qs, u"11"_qs},   {u"chkSetsClock"_qs, u"off"_qs},
                     {u"cmdPointHomeK"_qs, u"Q"_qs},    {u"cmdPointGuestK"_qs, u"W"_qs},
                     {u"cmdFirstServerK"_qs, u"Y"_qs}}
            << QStringList{u"SetsSettings/Enabled"_qs,
                           u"SetsToWin"_qs,
                           u"PointsPerSet"_qs,
                           u"LastSetPoints"_qs,
                           u"WinBy"_qs,
                           u"Cap"_qs,
                           u"ServeEvery"_qs,
                           u"TimeoutsPerSet"_qs,
                           u"SwitchSidesEvery"_qs,
                           u"LastSetSwitchSidesEvery"_qs,
                           u"IntervalAt"_qs,
                           u"Clock"_qs,
                           u"PointHomeKey"_qs,
                           u"PointGuestKey"_qs,
                           u"FirstServerKey"_qs};
        // Its switch shares the bare key "Enabled" with the shot clock's, so
        // the row leaves it at its default.
        QTest::newRow("sponsors") << QStringLiteral("sponsors")
                                  << Shown{{u"chkSponsors"_qs, u"off"_qs},
                                           {u"spnSponsorSeconds"_qs, u"12"_qs},
                                           {u"cboSponsorsDuring"_qs, u"breaks,timeouts"_qs}}
                                  << QStringList{u"SlideSeconds"_qs, u"During"_qs};
        // Its switch shares the bare key "Enabled" too.
        QTest::newRow("players") << QStringLiteral("players")
                                 << Shown{{u"chkPlayers"_qs, u"off"_qs},
                                          {u"spnPlayerFoulLimit"_qs, u"6"_qs},
                                          {u"edtPenaltyLengths"_qs, u"1.30, 3.00"_qs},
                                          {u"chkPenaltyEndsOnGoal"_qs, u"on"_qs},
                                          {u"spnSuspensionsToDisqualify"_qs, u"4"_qs},
                                          {u"cmdPlayerFoulK"_qs, u"F"_qs},
                                          {u"cmdPenaltyK"_qs, u"E"_qs}}
                                 << QStringList{
                                        u"PlayerFoulLimit"_qs,   u"PenaltyLengths"_qs,
                                        u"PenaltyEndsOnGoal"_qs, u"SuspensionsToDisqualify"_qs,
                                        u"PlayerFoulKey"_qs,     u"PenaltyKey"_qs};
        // The serial port's box, editable, shows a path no port list holds;
        // that it comes back is what the stored keys check.
        QTest::newRow("console") << QStringLiteral("console")
                                 << Shown{{u"cboConsoleSource"_qs, u"stramatel"_qs},
                                          {u"cboConsoleSport"_qs, u"handball"_qs},
                                          {u"spnConsoleBaud"_qs, u"9600"_qs},
                                          {u"spnConsoleListenPort"_qs, u"4010"_qs}}
                                 << QStringList{u"Source"_qs, u"Sport"_qs, u"Device"_qs, u"Baud"_qs,
                                                u"ListenPort"_qs};
    }

    void eachPageShowsAndStoresItsOwnSettings()
    {
        using Shown = QList<std::pair<QString, QString>>;
        QFETCH(QString, page);
        QFETCH(Shown, controls);
        QFETCH(QStringList, keys);
        const Settings given = distinctSettings();
        const std::unique_ptr<OptionsPage> shownPage = makePage(page, given);
        shownPage->load(given);
        for (const auto &[name, text] : controls) {
            const QWidget *control = shownPage->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            // Lists show their choice's text; the test names the choice.
            QString expected = text;
            if (auto *combo = qobject_cast<const QComboBox *>(control);
                combo && !combo->currentData().isValid())
                expected = combo->itemText(combo->findText(text));
            QCOMPARE(shown(control), expected);
        }
        const Settings defaults = defaultSettings();
        Settings stored = defaults;
        shownPage->store(stored);
        for (const SettingsEntry &entry : settingsEntries()) {
            // "Enabled" is a key of two groups: those name their group.
            const bool own = keys.contains(keyOf(entry)) ||
                             keys.contains(QLatin1StringView(entry.group) + u'/' + keyOf(entry));
            QVERIFY2(sameField(stored, own ? given : defaults, entry),
                     qPrintable(keyOf(entry) + (own ? u" not stored"_qs : u" touched"_qs)));
        }
    }

    // Every page's key buttons refuse a key the board obeys for another
    // command, wherever that key is chosen, and take a free one.
    void aKeyButtonRefusesAKeyInUse_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<char>("taken");
        QTest::newRow("shot clock, the sound's key")
            << u"shot clock"_qs << u"cmdShotClockResetK"_qs << 'U';
        QTest::newRow("sets, the short horn's key") << u"sets"_qs << u"cmdPointHomeK"_qs << 'Z';
        QTest::newRow("players, the buzzer's key") << u"players"_qs << u"cmdPenaltyK"_qs << 'n';
        QTest::newRow("keys, the sound on the short horn")
            << u"keys"_qs << u"cmdShortHornK"_qs << 'U';
        QTest::newRow("keys, the sound on a shot clock key") << u"keys"_qs << u"cmdMuteK"_qs << 'X';
    }

    void aKeyButtonRefusesAKeyInUse()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(char, taken);
        Settings given = distinctSettings();
        given.PlayersEnabled = 1;
        given.SetsEnabled = 0;
        const std::unique_ptr<OptionsPage> shownPage = makePage(page, given);
        shownPage->load(given);
        auto *keyButton = shownPage->findChild<QPushButton *>(button);
        QVERIFY(keyButton);
        for (const char typed : {taken, '7'}) {
            QTimer::singleShot(0, this, [typed] {
                QWidget *chooser = QApplication::activeModalWidget();
                QTest::keyClicks(chooser->focusWidget(), QString(QLatin1Char(typed)));
                if (QApplication::activeModalWidget() == chooser)
                    chooser->close();
            });
            keyButton->click();
        }
        QCOMPARE(dialogs.beeps, 1);
        QCOMPARE(keyButton->text(), u"7"_qs);
    }

    // The sound's and the short horn's keys are none until one is chosen,
    // and none again after Reset Keys.
    void aKeyNotChosenShowsNone()
    {
        const std::unique_ptr<OptionsPage> keys = makePage(u"keys"_qs, defaultSettings());
        keys->load(distinctSettings());
        keys->findChild<QPushButton *>(u"cmdResetGameKeys"_qs)->click();
        for (const QString &name : {u"cmdMuteK"_qs, u"cmdShortHornK"_qs})
            QCOMPARE(keys->findChild<QPushButton *>(name)->text(), u"none"_qs);
        Settings stored = distinctSettings();
        keys->store(stored);
        QCOMPARE(stored.MuteKey, qint16(0));
        QCOMPARE(stored.ShortHornKey, qint16(0));
    }

    // The whole store goes through the options, or the settings window,
    // and comes out the same.
    void okWritesTheStoreItWasOpenedWith_data()
    {
        QTest::addColumn<bool>("settingsWindow");
        QTest::newRow("options") << false;
        QTest::newRow("settings window") << true;
    }

    void okWritesTheStoreItWasOpenedWith()
    {
        QFETCH(bool, settingsWindow);
        const Settings given = distinctSettings();
        QVERIFY(saveSettings(given));
        const QByteArray before = storeContent();
        std::unique_ptr<PagesDialog> options;
        if (settingsWindow)
            options = std::make_unique<SettingsWindow>(loadSettings(), dialogs, nullptr);
        else
            options = std::make_unique<OptionsDialog>(loadSettings(), dialogs, nullptr);
        options->show();
        QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("cmdOk")),
                          Qt::LeftButton);
        QVERIFY2(dialogs.warnings.isEmpty(), qPrintable(dialogs.warnings.join(u'\n')));
        QCOMPARE(options->result(), int(QDialog::Accepted));
        QVERIFY(options->settings() == given);
        QCOMPARE(storeContent(), before);
    }

    void aPresetSetsEveryRuleItCarries_data()
    {
        QTest::addColumn<QStringList>("chosen");
        // Rules the last preset leaves at their defaults.
        QTest::addColumn<QStringList>("defaulted");
        // Section 2's caption: the typed one, a preset's, or the default
        // once the preset that gave it is replaced.
        QTest::addColumn<QString>("section2");
        QTest::newRow("Basketball")
            << QStringList{u"Basketball"_qs} << QStringList{u"TimeoutsPerGame"_qs} << u"Fouls"_qs;
        QTest::newRow("Classic after Basketball")
            << QStringList{u"Basketball"_qs, u"Classic"_qs}
            << QStringList{u"Periods"_qs,      u"BreakLengths"_qs, u"TimeoutsPerHalf"_qs,
                           u"Section2Role"_qs, u"FoulBonusAt"_qs,  u"ScoreDigits"_qs}
            << u"Section 2"_qs;
        QTest::newRow("Ice hockey after Futsal")
            << QStringList{u"Futsal"_qs, u"Ice hockey"_qs}
            << QStringList{u"TimeoutsPerHalf"_qs, u"FoulsReset"_qs} << u"Section 2"_qs;
        QTest::newRow("Football after a board of its own")
            << QStringList{u"Football"_qs} << QStringList{u"CountDown"_qs, u"FoulBonusAt"_qs}
            << u"Second half"_qs;
        QTest::newRow("a club's preset after Basketball")
            << QStringList{u"Basketball"_qs, u"Minis"_qs}
            << QStringList{u"CountDown"_qs,       u"BreakLengths"_qs,  u"OvertimeLength"_qs,
                           u"TimeoutsPerHalf"_qs, u"TimeoutLength"_qs, u"Section2Role"_qs,
                           u"FoulBonusAt"_qs,     u"ScoreDigits"_qs}
            << u"Section 2"_qs;
    }

    // Whatever came before, the rules are the last preset's, or the
    // default where it names none; typed captions, keys and the rest stay.
    void aPresetSetsEveryRuleItCarries()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, defaulted);
        QFETCH(QString, section2);
        const Settings given = distinctSettings();
        SettingsWindow options(given, dialogs, {});
        for (const QString &name : chosen)
            choosePreset(options, name);
        const Settings result = options.settings();
        const Settings defaults = defaultSettings();
        for (const SettingsEntry &entry : settingsEntries()) {
            if (defaulted.contains(keyOf(entry)))
                QVERIFY2(sameField(result, defaults, entry), qPrintable(keyOf(entry)));
        }
        QCOMPARE(result.SectionText2, section2);
        QCOMPARE(result.SectionText1, given.SectionText1);
        QCOMPARE(result.HomeTimeoutKey, given.HomeTimeoutKey);
        QCOMPARE(result.AudienceScreen, given.AudienceScreen);
        QCOMPARE(result.Language, given.Language);
        const QList<Preset> presets = Presets::load(Presets::userFolder());
        const auto last = std::find_if(presets.cbegin(), presets.cend(),
                                       [&](const Preset &p) { return p.title() == chosen.last(); });
        QVERIFY(last != presets.cend());
        QVERIFY(Presets::rulesMatch(*last, result));
        SettingsWindow again(result, dialogs, {});
        QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("cboPreset"))->currentText(),
                 chosen.last());
    }

    void theListOfPresetsFollowsTheRules()
    {
        SettingsWindow options(defaultSettings(), dialogs, {});
        options.show();
        auto *presets = options.findChild<QComboBox *>(QStringLiteral("cboPreset"));
        auto *periods = options.findChild<QSpinBox *>(QStringLiteral("spnPeriods"));
        QCOMPARE(presets->currentText(), QStringLiteral("Classic"));
        periods->setValue(4);
        QCOMPARE(presets->currentText(), QStringLiteral("Custom"));
        periods->setValue(0);
        QCOMPARE(presets->currentText(), QStringLiteral("Classic"));
        auto *period = options.findChild<QLineEdit *>(QStringLiteral("txtPeriod"));
        period->setFocus();
        QTest::keyClick(period, Qt::Key_Backspace);
        QCOMPARE(presets->currentText(), QStringLiteral("Custom"));
    }

    void badRulesAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("period of no time")
            << u"txtPeriod"_qs << u"PeriodLength"_qs << u"0.00"_qs << true;
        QTest::newRow("a period past 99.59")
            << u"txtPeriod"_qs << u"PeriodLength"_qs << u"100.00"_qs << true;
        QTest::newRow("a break in words")
            << u"txtBreaks"_qs << u"BreakLengths"_qs << u"2.00, long"_qs << true;
        QTest::newRow("overtime typed wrong")
            << u"txtOvertime"_qs << u"OvertimeLength"_qs << u"five"_qs << true;
        QTest::newRow("too many timeouts a half")
            << u"txtTimeoutsPerHalf"_qs << u"TimeoutsPerHalf"_qs << u"9"_qs << true;
        QTest::newRow("timeout with a colon")
            << u"txtTimeoutLength"_qs << u"TimeoutLength"_qs << u"1:30"_qs << true;
        QTest::newRow("a good period")
            << u"txtPeriod"_qs << u"PeriodLength"_qs << u"8.00"_qs << false;
        // Not typed here: it goes back as it came.
        QTest::newRow("a bad value from the store")
            << u"txtPeriod"_qs << u"PeriodLength"_qs << QString() << false;
    }

    void badRulesAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Settings given = defaultSettings();
        given.PeriodLength = QStringLiteral("ten"); // hand-edited in the store
        SettingsWindow options(given, dialogs, {});
        options.show();
        QVERIFY(QTest::qWaitForWindowActive(&options));
        auto *box = options.findChild<QLineEdit *>(field);
        QVERIFY(box);
        if (!typed.isNull())
            box->setText(typed);
        QTest::mouseClick(options.findChild<QPushButton *>(QStringLiteral("cmdOk")),
                          Qt::LeftButton);
        QCOMPARE(options.isVisible(), refused);
        if (!refused) {
            QVERIFY(dialogs.warnings.isEmpty());
            QCOMPARE(options.result(), int(QDialog::Accepted));
            return;
        }
        QCOMPARE(dialogs.warnings, QStringList{u"Corvella: "_qs + ruleRefusal(key, typed)});
        QCOMPARE(pageShown(options)->objectName(), QStringLiteral("gamePage"));
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(!QFile::exists(TestEnvironment::storeFile()));
    }

    // A cap below the points that win a set, or the deciding set, would end
    // sets at 10:9 or 3:0: refused on Ok, at the cap. What came from the
    // store and was not changed goes back as it came (and is told at start).
    void setsThatMakeNoMatchAreRefused_data()
    {
        QTest::addColumn<int>("storedCap");
        // What is set on the page; -1 leaves the box as it came.
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("lastSetPoints");
        QTest::addColumn<int>("cap");
        QTest::addColumn<bool>("refused");
        QTest::newRow("cap below the points of a set") << 0 << 25 << 15 << 10 << true;
        QTest::newRow("cap below the deciding set") << 0 << 15 << 21 << 18 << true;
        QTest::newRow("cap at the points") << 0 << 25 << 15 << 25 << false;
        QTest::newRow("cap over both") << 0 << 21 << 21 << 30 << false;
        QTest::newRow("no cap") << 0 << 25 << 15 << 0 << false;
        QTest::newRow("points raised past the cap") << 30 << 31 << -1 << -1 << true;
        QTest::newRow("deciding set raised past the cap") << 30 << -1 << 31 << -1 << true;
        QTest::newRow("a cap from the store, untouched") << 10 << -1 << -1 << -1 << false;
    }

    void setsThatMakeNoMatchAreRefused()
    {
        QFETCH(int, storedCap);
        QFETCH(int, points);
        QFETCH(int, lastSetPoints);
        QFETCH(int, cap);
        QFETCH(bool, refused);
        Settings given = defaultSettings();
        given.SetsEnabled = 1;
        given.SetsCap = static_cast<qint16>(storedCap);
        SettingsWindow options(given, dialogs, {});
        options.show();
        QVERIFY(QTest::qWaitForWindowActive(&options));
        options.showPageNamed(QStringLiteral("setsPage"));
        const std::pair<const char *, int> typed[] = {
            {"spnPointsPerSet", points}, {"spnLastSetPoints", lastSetPoints}, {"spnCap", cap}};
        for (const auto &[name, value] : typed) {
            if (value >= 0)
                options.findChild<QSpinBox *>(QLatin1StringView(name))->setValue(value);
        }
        QTest::mouseClick(options.findChild<QPushButton *>(QStringLiteral("cmdOk")),
                          Qt::LeftButton);
        QCOMPARE(options.isVisible(), refused);
        if (!refused) {
            QVERIFY(dialogs.warnings.isEmpty());
            QCOMPARE(int(loadSettings().SetsCap), cap >= 0 ? cap : storedCap);
            return;
        }
        const Settings shown = options.settings();
        QCOMPARE(dialogs.warnings, QStringList{u"Corvella: "_qs +
                                               setsCapRefusal(shown.SetsCap, shown.SetsPointsPerSet,
                                                              shown.SetsLastSetPoints)});
        QVERIFY(!dialogs.warnings.first().endsWith(u": "_qs));
        QCOMPARE(pageShown(options)->objectName(), QStringLiteral("setsPage"));
        QTRY_VERIFY(options.findChild<QSpinBox *>(u"spnCap"_qs)->hasFocus());
        QVERIFY(!QFile::exists(TestEnvironment::storeFile()));
    }

    void aPasswordCrossesTheNetworkOnlyUnderTls_data()
    {
        QTest::addColumn<QString>("broker");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<bool>("refused");
        QTest::newRow("password in clear to another computer")
            << u"hall.local:1883"_qs << u"secret"_qs << QString() << true;
        QTest::newRow("password under TLS")
            << u"hall.local:8883"_qs << u"secret"_qs << u"/etc/ssl/hall-ca.crt"_qs << false;
        QTest::newRow("password to localhost")
            << u"localhost:1883"_qs << u"secret"_qs << QString() << false;
        QTest::newRow("password to 127.0.0.1")
            << u"127.0.0.1:1883"_qs << u"secret"_qs << QString() << false;
        QTest::newRow("password to ::1") << u"[::1]:1883"_qs << u"secret"_qs << QString() << false;
        QTest::newRow("no password") << u"hall.local:1883"_qs << QString() << QString() << false;
        QTest::newRow("no broker") << QString() << u"secret"_qs << QString() << false;
    }
    void aPasswordCrossesTheNetworkOnlyUnderTls()
    {
        QFETCH(QString, broker);
        QFETCH(QString, password);
        QFETCH(QString, caFile);
        QFETCH(bool, refused);
        SettingsWindow options(defaultSettings(), dialogs, {});
        options.setHallLinkState([] { return u"Connected to hall.local:1883"_qs; });
        options.show();
        QVERIFY(QTest::qWaitForWindowActive(&options));
        options.findChild<QLineEdit *>(QStringLiteral("edtHallBroker"))->setText(broker);
        options.findChild<QLineEdit *>(QStringLiteral("edtHallPassword"))->setText(password);
        auto *ca = options.findChild<QLineEdit *>(QStringLiteral("edtHallCaFile"));
        ca->setText(caFile);
        QTest::mouseClick(options.findChild<QPushButton *>(QStringLiteral("cmdOk")),
                          Qt::LeftButton);
        QCOMPARE(options.isVisible(), refused);
        if (!refused) {
            QVERIFY(dialogs.warnings.isEmpty());
            QCOMPARE(options.settings().HallBroker, broker);
            QCOMPARE(options.settings().HallPassword, password);
            return;
        }
        QCOMPARE(dialogs.warnings.size(), 1);
        QVERIFY(dialogs.warnings.first().contains(u"CA certificate"_qs));
        QCOMPARE(pageShown(options)->objectName(), QStringLiteral("hallPage"));
        QCOMPARE(pageShown(options)->findChild<QLabel *>(QStringLiteral("lblHallState"))->text(),
                 u"Connected to hall.local:1883"_qs);
        QTRY_VERIFY(ca->hasFocus());
    }

    // A join code is checked against the hall it names before Ok: the
    // hall's authority must match the code's fingerprint.
    void theHallPageJoinsWithACode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("joined");
        QTest::newRow("the hall that gave it")
            << u"right"_qs << u"Joined: court 3 of cup"_qs << true;
        QTest::newRow("another hall") << u"wrong"_qs << u"does not match"_qs << false;
        QTest::newRow("no hall there") << u"closed"_qs << u"cannot be reached"_qs << false;
        QTest::newRow("not a code") << u"http://hall.local/"_qs << u"corvella-hall://"_qs << false;
    }
    void theHallPageJoinsWithACode()
    {
        QFETCH(QString, code);
        QFETCH(QString, says);
        QFETCH(bool, joined);
        const QByteArray der = "a certificate of the hall's own";
        HttpFront hall;
        QVERIFY(hall.listen(QHostAddress::LocalHost, 0));
        hall.setHandler([&der](const HttpFront::Request &) {
            HttpFront::Answer answer;
            answer.body =
                "-----BEGIN CERTIFICATE-----\n" + der.toBase64() + "\n-----END CERTIFICATE-----\n";
            return answer;
        });
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 closedPort = closed.serverPort();
        closed.close();
        const QString right =
            QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex());
        if (code != u"http://hall.local/"_qs)
            code = u"corvella-hall://3:Pw3456789@127.0.0.1:1884/cup?ca=%1&web=%2"_qs
                       .arg(code == u"wrong"_qs ? QString(64, u'0') : right)
                       .arg(code == u"closed"_qs ? closedPort : hall.serverPort());
        const OptionsServices services{dialogs, {}, [] { return defaultSettings(); }};
        HallPage page(services);
        page.load(defaultSettings());
        auto *field = page.findChild<QLineEdit *>(u"edtHallJoinCode"_qs);
        QTest::keyClicks(field, code);
        QTest::keyClick(field, Qt::Key_Return);
        const auto *state = page.findChild<QLabel *>(u"lblHallJoinState"_qs);
        QTRY_VERIFY2_WITH_TIMEOUT(state->text().contains(says), qPrintable(state->text()), 10000);
        Settings stored = defaultSettings();
        page.store(stored);
        QCOMPARE(page.refusal().reason.isEmpty(), joined);
        QCOMPARE(stored.HallBroker, joined ? u"127.0.0.1:1884"_qs : QString());
        if (joined) {
            QCOMPARE(stored.HallUser, u"cup-3"_qs);
            QCOMPARE(stored.HallPassword, u"Pw3456789"_qs);
            QVERIFY(QFile::exists(stored.HallCaFile));
        }
    }

    // A team file whose names are longer than the library keeps: the page
    // shows the team cut, and says so.
    void aTeamCutByTheLibraryIsToldOnTheTeamsPage()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(u"owls.ini"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Team]\nName=Owls\n[Players]\n7=" + QByteArray(2000, 'a') + "\n9=Kim Ek\n");
        file.close();
        const OptionsServices services{dialogs, {}, [] { return defaultSettings(); }};
        TeamsPage page(services);
        page.setFolder(folder.path());
        const auto *notes = page.findChild<QLabel *>(u"lblTeamNotes"_qs);
        QVERIFY(notes->isVisibleTo(&page));
        QCOMPARE(notes->text(), u"owls.ini: names longer than 48 characters are cut"_qs);
        const auto *players = page.findChild<QTableWidget *>(u"tblPlayers"_qs);
        QCOMPARE(players->rowCount(), 2);
        QCOMPARE(players->item(0, 1)->text(), QString(48, u'a'));
    }

    // A team made on the page, with a colour, a logo and a roster, is in the
    // library once the options are saved; two teams of one name are refused,
    // and a removed one is gone.
    void theTeamsPageKeepsTheLibrary()
    {
        const QString folder = TeamLibrary::defaultFolder();
        QDir(folder).removeRecursively();
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::yellow);
        QVERIFY(logo.save(dataHome.filePath(u"logo.png"_qs)));
        QFile roster(dataHome.filePath(u"roster.csv"_qs));
        QVERIFY(roster.open(QIODevice::WriteOnly));
        roster.write("number,name\n7,Anna Berg\n00,Jo Lind\n");
        roster.close();

        const auto click = [](const QDialog &options, const char *name) {
            QTest::mouseClick(options.findChild<QPushButton *>(QLatin1StringView(name)),
                              Qt::LeftButton);
        };
        {
            SettingsWindow options(defaultSettings(), dialogs, {});
            options.show();
            QVERIFY(QTest::qWaitForWindowActive(&options));
            for (int i = 0; i < 2; ++i) {
                click(options, "btnAddTeam");
                auto *name = options.findChild<QLineEdit *>(u"edtTeamName"_qs);
                name->selectAll();
                QTest::keyClicks(name, u"TSV Neustadt"_qs);
            }
            click(options, "cmdOk");
            QVERIFY(options.isVisible());
            QVERIFY(dialogs.warnings.value(0).contains(u"two teams named TSV Neustadt"_qs));
            click(options, "btnRemoveTeam");
            dialogs.color = 0x993300; // #003399
            click(options, "btnTeamColor");
            dialogs.fileName = dataHome.filePath(u"logo.png"_qs);
            click(options, "btnTeamLogo");
            dialogs.fileName = roster.fileName();
            click(options, "btnImportRoster");
            click(options, "cmdOk");
            QVERIFY(!options.isVisible());
        }
        QList<Team> teams = TeamLibrary::load(folder);
        QCOMPARE(teams.size(), 1);
        QCOMPARE(teams.first().name, u"TSV Neustadt"_qs);
        QCOMPARE(teams.first().color, QColor(u"#003399"_qs));
        QCOMPARE(QFileInfo(teams.first().logo).path(), folder);
        QVERIFY(QFile::exists(teams.first().logo));
        QCOMPARE(teams.first().players.size(), 2);

        SettingsWindow options(defaultSettings(), dialogs, {});
        options.show();
        QVERIFY(QTest::qWaitForWindowActive(&options));
        QCOMPARE(options.findChild<QListWidget *>(u"lstTeams"_qs)->count(), 1);
        click(options, "btnRemoveTeam");
        click(options, "cmdOk");
        QVERIFY(TeamLibrary::load(folder).isEmpty());
    }
};

CORVELLA_TEST_MAIN(TestOptionPages)
#include "tst_optionpages.moc"
