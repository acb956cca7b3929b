#include "game/gamerecord.h"
#include "hall/hallday.h"
#include "hall/hallfeed.h"
#include "hall/hallpages.h"
#include "hall/hallschedule.h"
#include "hall/hallservicesettings.h"
#include "hall/joincode.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

using StoredValues = QMap<QString, QString>;
#include <unistd.h>

namespace {

using Messages = QList<QPair<QString, QByteArray>>;

QString topic(const char *court, const char *leaf)
{
    return QStringLiteral("corvella/v1/hall/") + QLatin1StringView(court) + u'/' +
           QLatin1StringView(leaf);
}

QByteArray header(const char *game, const char *home, const char *guest)
{
    return QStringLiteral("{\"format\":\"corvella-game-log\",\"version\":1,\"started\":"
                          "\"2026-12-08T10:00:00.000Z\",\"home\":\"%2\",\"guest\":\"%3\","
                          "\"section1\":\"\",\"section2\":\"\",\"periods\":2,\"fouls\":false,"
                          "\"game\":\"%1\"}")
        .arg(QLatin1StringView(game), QLatin1StringView(home), QLatin1StringView(guest))
        .toUtf8();
}

QByteArray line(const char *game, int n)
{
    return QStringLiteral("{\"n\":%1,\"kind\":\"action\",\"game\":\"%2\"}")
        .arg(n)
        .arg(QLatin1StringView(game))
        .toUtf8();
}

QByteArray result(const char *home, const char *guest, int a, int b)
{
    return QStringLiteral("{\"format\":\"corvella-game-log\",\"started\":"
                          "\"2026-12-08T10:00:00.000Z\",\"home\":\"%1\",\"guest\":\"%2\","
                          "\"final\":{\"scores\":[%3,%4,null,null]}}")
        .arg(QLatin1StringView(home), QLatin1StringView(guest))
        .arg(a)
        .arg(b)
        .toUtf8();
}

QByteArray logoHeader(const char *game)
{
    QJsonObject h = QJsonDocument::fromJson(header(game, "Lions", "Tigers")).object();
    h.insert(u"homeTeam", QJsonObject{{u"name"_qs, u"Lions"_qs}, {u"logo"_qs, u"/etc/x.png"_qs}});
    return QJsonDocument(h).toJson(QJsonDocument::Compact);
}

const QByteArray State = R"({"at":1,"clock":{"ms":0},"scores":[2,3,null,null]})";

// What the feed says on stderr while it reads `messages`.
QString toldWhileReading(HallFeed &feed, const Messages &messages)
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath(QStringLiteral("stderr")).toLocal8Bit();
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    if (!std::freopen(path.constData(), "w", stderr))
        return QStringLiteral("stderr not captured");
    for (const auto &[topic, payload] : messages)
        feed.receive(topic, payload);
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    QFile told(QString::fromLocal8Bit(path));
    told.open(QIODevice::ReadOnly);
    return QString::fromUtf8(told.readAll());
}

// A step with the scores after it.
QByteArray step(const char *game, int n, int home, int guest)
{
    return QStringLiteral("{\"n\":%1,\"kind\":\"action\",\"after\":[%2,%3,null,null],"
                          "\"game\":\"%4\"}")
        .arg(n)
        .arg(home)
        .arg(guest)
        .arg(QLatin1StringView(game))
        .toUtf8();
}

// A whole step of a board's log, as the record reads it back; `set`: the
// points of the set it ended.
QByteArray fullStep(const char *game, int n, QList<int> period, const char *phase,
                    QList<int> before, QList<int> after, QList<int> set = {})
{
    const auto scores = [](const QList<int> &s) {
        return QJsonArray{s.at(0), s.at(1), s.size() > 2 ? QJsonValue(s.at(2)) : QJsonValue(),
                          s.size() > 2 ? QJsonValue(s.at(3)) : QJsonValue()};
    };
    QJsonObject line{
        {u"n"_qs, n},
        {u"time"_qs, QStringLiteral("2026-12-08T10:%1:00.000Z").arg(n, 2, 10, QChar(u'0'))},
        {u"kind"_qs, u"action"_qs},
        {u"action"_qs, u"score.add"_qs},
        {u"label"_qs, u"Score"_qs},
        {u"origin"_qs, u"operator"_qs},
        {u"beforePeriod"_qs, period.at(0)},
        {u"period"_qs, period.at(1)},
        {u"phase"_qs, QString::fromLatin1(phase)},
        {u"beforeClockMs"_qs, 0},
        {u"clockMs"_qs, 0},
        {u"running"_qs, false},
        {u"before"_qs, scores(before)},
        {u"after"_qs, scores(after)},
        {u"game"_qs, QString::fromLatin1(game)}};
    if (!set.isEmpty())
        line.insert(u"set"_qs, QJsonArray{set.at(0), set.at(1)});
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

// A game of two periods on `court`, 20:18 and 19:21 (or the other way round
// when `swapped`), its result sent.
Messages periodGame(const char *court, const char *game, const char *home, const char *guest)
{
    return {{topic(court, "log"), header(game, home, guest)},
            {topic(court, "log"), fullStep(game, 1, {1, 1}, "play", {0, 0}, {20, 18})},
            {topic(court, "log"), fullStep(game, 2, {1, 2}, "play", {20, 18}, {20, 18})},
            {topic(court, "log"), fullStep(game, 3, {2, 2}, "play", {20, 18}, {39, 39})},
            {topic(court, "log"), fullStep(game, 4, {2, 2}, "final", {39, 39}, {39, 39})},
            {topic(court, "result"), result(home, guest, 39, 39)}};
}

// A volleyball match won 3:1, 25:20 24:26 25:15 25:23; each set's end
// clears the set's points.
Messages setsMatch(const char *court, const char *game, const char *home, const char *guest)
{
    Messages m{{topic(court, "log"), header(game, home, guest)}};
    const QList<QList<int>> sets{{25, 20}, {24, 26}, {25, 15}, {25, 23}};
    QList<int> won{0, 0};
    for (int i = 0; i < sets.size(); ++i) {
        const QList<int> before{sets.at(i).at(0) - (i == 1 ? 0 : 1), sets.at(i).at(1) - (i == 1),
                                won.at(0), won.at(1)};
        ++won[sets.at(i).at(0) > sets.at(i).at(1) ? 0 : 1];
        m.append(
            {topic(court, "log"), fullStep(game, i + 1, {i + 1, i + 2}, i == 3 ? "final" : "play",
                                           before, {0, 0, won.at(0), won.at(1)}, sets.at(i))});
    }
    QJsonObject r = QJsonDocument::fromJson(result(home, guest, 0, 0)).object();
    r.insert(u"final"_qs, QJsonObject{{u"scores"_qs, QJsonArray{0, 0, 3, 1}}});
    m.append({topic(court, "result"), QJsonDocument(r).toJson(QJsonDocument::Compact)});
    return m;
}

// The numbers on disk; a gap noted is -1.
QList<int> numbersOnDisk(const QString &log)
{
    QList<int> n;
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    while (!file.atEnd()) {
        const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
        n.append(entry.contains(u"gap") ? -1 : entry.value(u"n").toInt(0)); // the header: 0
        if (entry.contains(u"game"))
            n.append(-2); // the hall's own key, not the board's format
    }
    return n;
}

} // namespace

class TestHallFeed : public QObject
{
    Q_OBJECT

private slots:
    void theFeedReadsWhatCourtsPublish_data()
    {
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<int>>("court1game1"); // the log's numbers on disk
        QTest::addColumn<int>("told");               // lines on stderr

        const QByteArray noResults = R"(,"results":[]})";
        QTest::newRow("a court's log sent again after a reconnection")
            << Messages{{topic("1", "log"), header("g1", "Lions", "Tigers")},
                        {topic("1", "log"), line("g1", 1)},
                        {topic("1", "log"), header("g1", "Lions", "Tigers")},
                        {topic("1", "log"), line("g1", 1)},
                        {topic("1", "log"), line("g1", 2)}}
            << QByteArray(
                   R"({"courts":[{"court":"1","online":false,"silent":false,"state":null}])") +
                   noResults
            << QList<int>{0, 1, 2} << 0;
        QTest::newRow("a line the broker sent late")
            << Messages{{topic("1", "log"), header("g1", "Lions", "Tigers")},
                        {topic("1", "log"), line("g1", 2)},
                        {topic("1", "log"), line("g1", 1)}}
            << QByteArray(
                   R"({"courts":[{"court":"1","online":false,"silent":false,"state":null}])") +
                   noResults
            << QList<int>{0, 1, 2} << 0;
        QTest::newRow("not JSON, told once per topic")
            << Messages{{topic("2", "state"), "nope"},
                        {topic("2", "state"), "{broken"},
                        {topic("2", "log"), "nope"},
                        {topic("2", "online"), "1"},
                        {topic("2", "state"), State}}
            << QByteArray(R"({"courts":[{"court":"2","online":true,"silent":false,"state":)") +
                   State + "}]" + noResults
            << QList<int>{} << 2;
        QTest::newRow("JSON of another shape")
            << Messages{{topic("2", "state"), "{}"},
                        {topic("2", "state"), "[1,2]"},
                        {topic("2", "online"), "yes"},
                        {topic("2", "log"), R"({"n":-1,"game":"g1"})"},
                        {topic("2", "log"), R"({"kind":"action","game":"g1"})"},
                        {topic("2", "log"), R"({"n":1,"game":"../../etc"})"},
                        {topic("2", "result"), R"({"home":1})"},
                        {topic("x+", "state"), State}}
            << QByteArray(R"({"courts":[])") + noResults << QList<int>{}
            << 5; // one per topic: the log told once
        QTest::newRow("a state of the wrong types refused whole; unknown fields ignored")
            << Messages{{topic("2", "state"), R"({"clock":{"ms":0},"scores":[null,"a"]})"},
                        {topic("3", "state"), R"({"clock":{"ms":"abc"},"scores":[1,2]})"},
                        {topic("4", "state"), R"({"clock":{"ms":0,"period":1e300},"scores":[1]})"},
                        {topic("5", "state"), R"({"clock":{"ms":5},"scores":[1,2],"x":[1]})"},
                        {topic("6", "state"), R"({"clock":{"ms":0},"scores":[1,2],)"
                                              R"("sets":{"set":1,"won":[0],"played":[]}})"},
                        {topic("7", "state"), R"({"clock":{"ms":0},"scores":[1,2],"sets":)"
                                              R"({"set":2,"won":[1,0],"played":[[25,"a"]]}})"},
                        {topic("8", "state"), R"({"clock":{"ms":0},"scores":[1,2],"board":)"
                                              R"({"homeTeam":{"color":"red;x"}}})"}}
            << QByteArray(R"({"courts":[{"court":"5","online":false,"silent":false,"state":)"
                          R"({"clock":{"ms":5},"scores":[1,2]}}])") +
                   noResults
            << QList<int>{} << 6;
        QTest::newRow("names that cannot name a file, or read wrong")
            << Messages{{topic("a..b", "online"), "1"},
                        {topic("CON", "online"), "1"},
                        {u"corvella/v1/hall/1\u202e/online"_qs, "1"},
                        {QStringLiteral("corvella/v1/hall/") + QString(65, u'x') + u"/online", "1"},
                        {topic("1", "log"), header("com1.x", "Lions", "Tigers")},
                        {topic("1", "log"), header("a b.c", "Lions", "Tigers")}}
            << QByteArray(R"({"courts":[])") + noResults << QList<int>{} << 2;
        QTest::newRow("courts in their numbers' order, offline after the last will")
            << Messages{{topic("10", "online"), "1"},
                        {topic("2", "online"), "1"},
                        {topic("2", "online"), "0"},
                        {topic("2", "next"), "{}"}}
            << QByteArray(R"({"courts":[{"court":"2","online":false,"silent":false,"state":null},)"
                          R"({"court":"10","online":true,"silent":false,"state":null}])") +
                   noResults
            << QList<int>{} << 0;
        QTest::newRow("results newest first, each once")
            << Messages{{topic("1", "log"), header("g1", "Lions", "Tigers")},
                        {topic("2", "log"), header("g2", "Bears", "Wolves")},
                        {topic("1", "result"), result("Lions", "Tigers", 50, 48)},
                        {topic("2", "result"), result("Bears", "Wolves", 3, 7)},
                        {topic("1", "result"), result("Lions", "Tigers", 50, 48)},
                        // A retained result of a game the hall has no log of.
                        {topic("1", "result"), result("Owls", "Hawks", 1, 1)}}
            << QByteArray(R"({"courts":[{"court":"1","online":false,"silent":false,"state":null},)"
                          R"({"court":"2","online":false,"silent":false,"state":null}],"results":[)"
                          R"({"court":"2","game":"g2","guest":"Wolves","home":"Bears",)"
                          R"("scores":[3,7,null,null],"sets":null},)"
                          R"({"court":"1","game":"g1","guest":"Tigers","home":"Lions",)"
                          R"("scores":[50,48,null,null],"sets":null}]})")
            << QList<int>{0} << 0;
        QTest::newRow("a team's logo is not the hall's to open")
            << Messages{{topic("1", "log"), logoHeader("g1")},
                        {topic("1", "state"), R"({"clock":{"ms":0},"scores":[0,0],)"
                                              R"("board":{"homeTeam":{"name":"A","logo":"/x"}}})"}}
            << QByteArray(R"({"courts":[{"court":"1","online":false,"silent":false,"state":)"
                          R"({"board":{"homeTeam":{"name":"A"}},"clock":{"ms":0},)"
                          R"("scores":[0,0]}}])") +
                   noResults
            << QList<int>{0} << 0;
    }
    void theFeedReadsWhatCourtsPublish()
    {
        QFETCH(Messages, messages);
        QFETCH(QByteArray, json);
        QFETCH(QList<int>, court1game1);
        QFETCH(int, told);
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        const QString said = toldWhileReading(feed, messages);
        QCOMPARE(said.count(u'\n'), told);
        // What the courts said; the hall's own link is not theirs.
        QJsonObject heard = feed.toJson();
        QCOMPARE(heard.take(u"link").toObject().value(u"up").toBool(), true);
        QCOMPARE(QJsonDocument(heard).toJson(QJsonDocument::Compact), json);
        const QString log = feed.logPath(QStringLiteral("1"), QStringLiteral("g1"));
        QCOMPARE(log.isEmpty() ? QList<int>{} : numbersOnDisk(log), court1game1);

        // A hall started again has the day's games and results from disk.
        HallFeed again(QStringLiteral("hall"), folder.path());
        QCOMPARE(again.results().size(), feed.results().size());
        for (qsizetype i = 0; i < feed.results().size(); ++i)
            QCOMPARE(again.results().at(i).game, feed.results().at(i).game);
        QCOMPARE(again.logPath(QStringLiteral("1"), QStringLiteral("g1")), log);

        // Yesterday's results are no longer the day's.
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        for (const QFileInfo &file :
             QDir(folder.path()).entryInfoList({u"*"_qs}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QFileInfo &kept : QDir(file.filePath()).entryInfoList(QDir::Files)) {
                QFile touched(kept.filePath());
                QVERIFY(touched.open(QIODevice::ReadWrite));
                QVERIFY(touched.setFileTime(yesterday, QFileDevice::FileModificationTime));
            }
        }
        QVERIFY(HallFeed(QStringLiteral("hall"), folder.path()).results().isEmpty());
    }

    // A client on the broker that is first with a court's header and step
    // 1 does not become the court: the court's own lines are disputed, and
    // no result of the game counts until a person accepts one.
    void aForgedLineDisputesTheGame()
    {
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        QByteArray forged = header("g1", "Lions", "Tigers");
        forged.replace("\"section1\":\"\"", "\"section1\":\"forged\"");
        const QString said =
            toldWhileReading(feed, {{topic("1", "log"), forged},
                                    {topic("1", "log"), step("g1", 1, 99, 0)},
                                    {topic("1", "log"), header("g1", "Lions", "Tigers")},
                                    {topic("1", "log"), step("g1", 1, 2, 0)},
                                    {topic("1", "log"), step("g1", 2, 2, 3)},
                                    {topic("1", "result"), result("Lions", "Tigers", 2, 3)}});
        QCOMPARE(said.count(u"differs"_qs), 1);
        const QString log = feed.logPath(u"1"_qs, u"g1"_qs);
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1, 2}));
        QFile disputed(folder.filePath(u"1/g1.disputed.jsonl"_qs));
        QVERIFY(disputed.open(QIODevice::ReadOnly));
        QCOMPARE(disputed.readAll().count('\n'), 2);
        QCOMPARE(feed.results().size(), 1);
        QVERIFY(feed.results().first().disputed);
        QVERIFY(!feed.results().first().counts);
        QVERIFY(QJsonDocument(feed.toJson()).toJson().contains("\"disputed\": true"));

        // A person checks the board, and accepts: the running hall counts it.
        QSignalSpy finished(&feed, &HallFeed::finished);
        QString why;
        const auto scores = HallFeed::accept(folder.path(), u"1"_qs, u"g1"_qs, &why);
        QVERIFY2(scores, qPrintable(why));
        QCOMPARE(scores->at(0).toInt(), 2);
        QTRY_VERIFY(feed.results().first().counts);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!feed.results().first().disputed);
        // ... and so does a hall started again.
        HallFeed again(QStringLiteral("hall"), folder.path());
        QVERIFY(again.results().first().counts);
        QVERIFY(!HallFeed::accept(folder.path(), u"1"_qs, u"g2"_qs, &why));
        QVERIFY(why.contains(u"no result"_qs));
    }

    // A result counts only when it ends as its game's log does; a forged
    // one does not, and the court's own replaces it.
    void aResultCountsWhenItsLogEndsWithIt_data()
    {
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<int>("homeScore");
        const Messages log{{topic("1", "log"), header("g1", "Lions", "Tigers")},
                           {topic("1", "log"), step("g1", 1, 2, 0)},
                           {topic("1", "log"), step("g1", 2, 2, 3)}};
        QTest::newRow("the court's")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 2, 3)}} << true << 2;
        QTest::newRow("scores the log does not end with")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 99, 0)}} << false
            << 99;
        QTest::newRow("a forged one, then the court's")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 99, 0)},
                              {topic("1", "result"), result("Lions", "Tigers", 2, 3)}}
            << true << 2;
        QTest::newRow("the court's, then a forged one")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 2, 3)},
                              {topic("1", "result"), result("Lions", "Tigers", 99, 0)}}
            << true << 2;
        QTest::newRow("on another court's topic")
            << log + Messages{{topic("2", "log"), header("g1", "Owls", "Hawks")},
                              {topic("2", "result"), result("Lions", "Tigers", 2, 3)}}
            << false << -1;
        QTest::newRow("a score no board shows")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 2147483647, 3)}}
            << false << -1;
    }
    void aResultCountsWhenItsLogEndsWithIt()
    {
        QFETCH(Messages, messages);
        QFETCH(bool, counts);
        QFETCH(int, homeScore);
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        toldWhileReading(feed, messages);
        const QList<HallFeed::Result> results = feed.results();
        QCOMPARE(results.size(), homeScore < 0 ? 0 : 1);
        if (homeScore < 0)
            return;
        QCOMPARE(results.first().counts, counts);
        QCOMPARE(results.first().scores.at(0).toInt(), homeScore);
    }

    // A match in sets is told by its sets, a game of periods by its goals,
    // on the hall's JSON, its results page and the day for the league.
    void theDayIsToldBySetsAndPeriods()
    {
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        toldWhileReading(feed, periodGame("1", "g1", "Lions", "Tigers") +
                                   periodGame("2", "g2", "Owls", "Hawks") +
                                   setsMatch("3", "g3", "Dynamo Apeldoorn", "Sliedrecht, 2"));
        QCOMPARE(feed.results().size(), 3);
        QVERIFY(feed.results().first().counts);

        const QJsonArray listed = feed.toJson().value(u"results").toArray();
        QCOMPARE(listed.at(0).toObject().value(u"sets"),
                 QJsonValue(QJsonObject{
                     {u"won"_qs, QJsonArray{3, 1}},
                     {u"played"_qs, QJsonArray{QJsonArray{25, 20}, QJsonArray{24, 26},
                                               QJsonArray{25, 15}, QJsonArray{25, 23}}}}));
        QCOMPARE(listed.at(1).toObject().value(u"sets"), QJsonValue(QJsonValue::Null));

        const QString page = QString::fromUtf8(HallPages::resultsPage(feed.results(), {}));
        QVERIFY2(page.contains(u"<td class=\"score\">3 : 1</td><td class=\"detail\">"
                               "25:20 24:26 25:15 25:23</td>"_qs),
                 qPrintable(page));
        QVERIFY(page.contains(u"<td class=\"score\">39 : 39</td><td class=\"detail\">"
                              "20:18 19:21</td>"_qs));

        // The schedule has the owls at home and a group for each sport; a
        // game it does not list keeps the time its log started.
        QString error;
        std::optional<Schedule> day =
            Schedule::parse("time,court,home,guest,preset,group\n09:00,2,Hawks,Owls,Basketball,A\n"
                            "09:30,3,Dynamo Apeldoorn,\"Sliedrecht, 2\",Volleyball,V\n",
                            {u"Basketball"_qs, u"Volleyball"_qs}, &error);
        QVERIFY2(day, qPrintable(error));
        HallSchedule counted(*day, feed, [](const QString &, const QByteArray &) {});
        const QList<DayResult> rows = HallDay::results(feed, &counted.schedule());
        const QString started = QDateTime::fromString(u"2026-12-08T10:00:00.000Z"_qs, Qt::ISODate)
                                    .toLocalTime()
                                    .toString(u"HH:mm"_qs);
        // In the order of their times, whatever this computer's time zone.
        QByteArrayList lines = {
            "09:00,2,A,Hawks,Owls,39:39,18:20 21:19\r\n",
            "09:30,3,V,Dynamo Apeldoorn,\"Sliedrecht, 2\",3:1,25:20 24:26 25:15 25:23\r\n",
            started.toUtf8() + ",1,,Lions,Tigers,39:39,20:18 19:21\r\n"};
        std::stable_sort(lines.begin(), lines.end(), [](const QByteArray &a, const QByteArray &b) {
            return a.left(5) < b.left(5);
        });
        QCOMPARE(HallDay::csv(rows), "time,court,group,home,guest,score,detail\r\n" + lines.join());
        const QByteArray excel = HallDay::csv(rows, CsvStyle::Spreadsheet);
        QVERIFY(excel.startsWith("\xEF\xBB\xBFtime;court;group;home;guest;score;detail\r\n"));
        QVERIFY(excel.contains("\r\n09:30;3;V;Dynamo Apeldoorn;Sliedrecht, 2;3:1;"));

        const QByteArray pdf = HallDay::pdf(rows, &counted.schedule(), u"Sporthal"_qs);
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.contains("/Count 1"));
        // Kept to be looked at.
        QDir().mkpath(QStringLiteral(CORVELLA_ARTIFACTS "/hall"));
        QVERIFY(HallDay::writePdf(QStringLiteral(CORVELLA_ARTIFACTS "/hall/day.pdf"), rows,
                                  &counted.schedule(), u"Sporthal"_qs, {}, &error));
    }

    void aCourtWhoseStatesStopIsSilent_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("linkDown"); // the hall's own link, all the while
        QTest::addColumn<qint64>("quietMs");
        QTest::addColumn<bool>("silent");

        const QByteArray running = R"({"at":1,"clock":{"ms":0,"running":true},"scores":[2,3]})";
        QTest::newRow("running, just heard") << running << false << qint64(14999) << false;
        QTest::newRow("running, 15 s unheard") << running << false << qint64(15000) << true;
        QTest::newRow("stopped: nothing to send") << State << false << qint64(600000) << false;
        QTest::newRow("a timeout's clock alone: nothing to send")
            << QByteArray(R"({"clock":{"ms":0,"running":false,"timeout":{"team":"home",)"
                          R"("ms":30000,"running":true}},"scores":[2,3]})")
            << false << qint64(600000) << false;
        QTest::newRow("the hall's link down") << running << true << qint64(600000) << false;
    }
    void aCourtWhoseStatesStopIsSilent()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, linkDown);
        QFETCH(qint64, quietMs);
        QFETCH(bool, silent);
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        qint64 now = 1000;
        feed.setClock([&now] { return now; });
        feed.receive(topic("1", "online"), "1");
        feed.receive(topic("1", "state"), state);
        feed.setLinkUp(!linkDown);
        QSignalSpy changed(&feed, &HallFeed::courtChanged);
        now += quietMs;
        feed.checkSilence();
        QCOMPARE(feed.court(u"1"_qs)->silent, silent);
        QCOMPARE(changed.size(), silent ? 1 : 0);
        QCOMPARE(HallFeed::courtJson(*feed.court(u"1"_qs)).value(u"silent").toBool(), silent);
        // Heard again, or the link back: the quiet starts again.
        feed.receive(topic("1", "state"), state);
        feed.setLinkUp(true);
        now += HallFeed::SilentAfterMs - 1;
        feed.checkSilence();
        QVERIFY(!feed.court(u"1"_qs)->silent);
    }

    // Lines that come early wait for the gap before them, at most a minute;
    // the file is only ever appended to.
    void linesWaitForTheirGap()
    {
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        qint64 now = 0;
        feed.setClock([&now] { return now; });
        const auto send = [&](const QByteArray &line) { feed.receive(topic("1", "log"), line); };
        send(header("g1", "Lions", "Tigers"));
        send(step("g1", 3, 1, 0));
        send(step("g1", 4, 2, 0));
        const QString log = feed.logPath(u"1"_qs, u"g1"_qs);
        QCOMPARE(numbersOnDisk(log), QList<int>{0});
        now = 59'999;
        feed.writeStaleGaps();
        QCOMPARE(numbersOnDisk(log), QList<int>{0});
        send(step("g1", 1, 0, 0)); // fills part of the gap
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1}));
        now = 59'999 + 59'999; // the gap still open waits from when step 1 came
        feed.writeStaleGaps();
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1}));
        now = 120'000;
        feed.writeStaleGaps();
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1, -1, 3, 4}));
        // Step 2, too late for its place, is not written out of order.
        const int refused = feed.refusedCount();
        send(step("g1", 2, 1, 0));
        QCOMPARE(feed.refusedCount(), refused + 1);
        send(step("g1", 5, 3, 0));
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1, -1, 3, 4, 5}));
        // A hall started again knows the gap and the lines.
        HallFeed again(QStringLiteral("hall"), folder.path());
        again.receive(topic("1", "log"), step("g1", 5, 3, 0));
        again.receive(topic("1", "log"), step("g1", 6, 3, 1));
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1, -1, 3, 4, 5, 6}));
    }

    // 800 lines counting down: what waits is bounded, and the file grows
    // by appends alone, never more than what came.
    void aFloodOfLinesOutOfOrderIsWrittenOnce()
    {
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        qint64 received = 0;
        const QByteArray filler(1000, 'x');
        const auto send = [&](const QByteArray &line) {
            received += line.size();
            feed.receive(topic("1", "log"), line);
        };
        send(header("g1", "Lions", "Tigers"));
        for (int n = 800; n >= 1; --n)
            send(step("g1", n, 0, 0)
                     .replace("\"kind\"", QByteArray("\"pad\":\"" + filler + "\",\"kind\"")));
        const QFileInfo log(feed.logPath(u"1"_qs, u"g1"_qs));
        QVERIFY(log.size() <= received);
        const QList<int> numbers = numbersOnDisk(log.filePath());
        QVERIFY(numbers.size() > HallLimits{}.maxWaitingLines);
        QVERIFY(std::is_sorted(numbers.cbegin() + 2, numbers.cend()));
    }

    // Past the venue's courts and a court's games, nothing more is taken.
    void courtsAndGamesAreBounded()
    {
        QTemporaryDir folder;
        HallLimits limits;
        limits.maxCourts = 3;
        limits.maxGamesPerCourt = 2;
        HallFeed feed(QStringLiteral("hall"), folder.path(), limits);
        for (int court = 1; court <= 5; ++court)
            feed.receive(topic(QByteArray::number(court).constData(), "online"), "1");
        QCOMPARE(feed.courts().size(), 3);
        for (const char *game : {"g1", "g2", "g3", "g4"})
            feed.receive(topic("1", "log"), header(game, "Lions", "Tigers"));
        QCOMPARE(QDir(folder.filePath(u"1"_qs)).entryList({u"*.jsonl"_qs}).size(), 2);
        QVERIFY(feed.refusedCount() >= 4);
    }

    void joinCodesReadBackOrSayWhy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why"); // empty: it reads, and writes back the same
        const QString ca = QString(64, u'a');
        QTest::newRow("court and name")
            << u"corvella-hall://3:Ab12Cd34@hall.local:1884/cup?ca="_qs + ca + u"&web=8081"_qs
            << QString();
        QTest::newRow("court with a space, v6 host")
            << u"corvella-hall://Court%202:Ab12Cd34@[fe80::1]:1884/cup?ca="_qs + ca + u"&web=80"_qs
            << QString();
        QTest::newRow("another scheme")
            << u"mqtts://3:Ab12Cd34@hall.local:1884/cup?ca="_qs + ca + u"&web=80"_qs
            << u"corvella-hall://"_qs;
        QTest::newRow("no password")
            << u"corvella-hall://3@hall.local:1884/cup?ca="_qs + ca + u"&web=80"_qs
            << u"no password"_qs;
        QTest::newRow("no port") << u"corvella-hall://3:Ab12Cd34@hall.local/cup?ca="_qs + ca +
                                        u"&web=80"_qs
                                 << u"no broker"_qs;
        QTest::newRow("short fingerprint")
            << u"corvella-hall://3:Ab12Cd34@hall.local:1884/cup?ca=abc&web=80"_qs << u"SHA-256"_qs;
        QTest::newRow("no web port")
            << u"corvella-hall://3:Ab12Cd34@hall.local:1884/cup?ca="_qs + ca << u"\"web\""_qs;
        QTest::newRow("a wildcard venue")
            << u"corvella-hall://3:Ab12Cd34@hall.local:1884/%23?ca="_qs + ca + u"&web=80"_qs
            << u"venue"_qs;
    }
    void joinCodesReadBackOrSayWhy()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        QString said;
        const std::optional<JoinCode> code = JoinCode::parse(text, &said);
        if (!why.isEmpty()) {
            QVERIFY(!code);
            QVERIFY2(said.contains(why), qPrintable(said));
            return;
        }
        QVERIFY2(code, qPrintable(said));
        QCOMPARE(JoinCode::parse(code->text(), &said), code);
        QCOMPARE(code->password, u"Ab12Cd34"_qs);
        QCOMPARE(code->venue, u"cup"_qs);
    }

    // A board and a hall share a settings file; a hall set up before its
    // own group keeps the board's keys.
    void theHallsSettingsFallBackOnTheBoards_data()
    {
        QTest::addColumn<StoredValues>("stored");
        QTest::addColumn<QString>("broker");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("webPort");
        QTest::newRow("nothing: its own broker")
            << StoredValues{} << QString() << u"hall"_qs << 8080;
        QTest::newRow("a hall of before")
            << StoredValues{{u"HallSettings/Broker"_qs, u"hall.local:8883"_qs},
                            {u"HallSettings/User"_qs, u"hall"_qs},
                            {u"WebSettings/WebPort"_qs, u"8081"_qs}}
            << u"hall.local:8883"_qs << u"hall"_qs << 8081;
        QTest::newRow("a board and a hall on one computer")
            << StoredValues{{u"HallSettings/Broker"_qs, u"127.0.0.1:1884"_qs},
                            {u"HallSettings/User"_qs, u"cup-1"_qs},
                            {u"HallServiceSettings/Broker"_qs, QString()},
                            {u"HallServiceSettings/User"_qs, QString()},
                            {u"HallServiceSettings/WebPort"_qs, u"8090"_qs}}
            << QString() << u"hall"_qs << 8090;
    }
    void theHallsSettingsFallBackOnTheBoards()
    {
        QFETCH(StoredValues, stored);
        const HallServiceSettings settings = HallServiceSettings::from(stored);
        QTEST(settings.broker, "broker");
        QTEST(settings.user, "user");
        QTEST(settings.webPort, "webPort");
        QCOMPARE(HallServiceSettings::from(settings.toStored()).broker, settings.broker);
    }
};

CORVELLA_TEST_MAIN(TestHallFeed)
#include "tst_hallfeed.moc"
