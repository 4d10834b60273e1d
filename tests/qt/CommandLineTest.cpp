// The program's command line: the toolkit's own options, handed to it, change nothing; a task given
// as a link, a whole address or a file opens as the page opens its address, and the link copied
// from the menu is the page's address for the roster; --help says how, an unknown option is refused.
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <fstream>

#include "WindowTesting.h"
#include "core/CommandLine.h"
#include "core/Run.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"

using zur::ControlId;
using zur::test::ControlOf;
using zur::test::Rows;
using zur::test::TakeOpenBox;

class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString Write(const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(text);
        return file.fileName();
    }

    // The program as it starts with these arguments after its name: its windows, the task added.
    static std::unique_ptr<TForms> Start(const std::vector<std::string>& arguments) {
        auto forms = std::make_unique<TForms>(CreateForms());
        forms->Controller->Start();
        OpenTasks(*forms->Controller, zur::ReadCommandLine(arguments, zur::OptionStyle::Unix).Tasks);
        return forms;
    }
    static QStringList MainRows(const TForms& forms) { return Rows(ControlOf<QListView>(forms, ControlId::ListBox)); }

private slots:
    void toolkitOptionsAreIgnored() {
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);  // no -reverse
        QCOMPARE(qApp->styleSheet(), QString());                         // no -stylesheet
        QVERIFY(QCoreApplication::arguments().constFirst().endsWith("CommandLineTest"));
    }

    void aTaskOpensAsInThePage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("boxes");  // the texts of the boxes, the one on top first
        QTest::newRow("fragment") << QStringList{"#osoby=A:1,%C5%BDlu%C5%A5ou%C4%8Dk%C3%BD%2C%20k%C5%AF%C5%88:2,%F0%9F%99%82:3"}
                                  << QStringList{"A (1 minut)", "Žluťoučký, kůň (2 minut)", "🙂 (3 minut)"} << QStringList{};
        QTest::newRow("whole address") << QStringList{"http://127.0.0.1:8080/index.html#osoby=A%3AB:%2410"}
                                       << QStringList{"A:B (16 minut)"} << QStringList{};
        QTest::newRow("file with a link") << QStringList{"@link.txt"} << QStringList{"F (5 minut)", "G (6 minut)"}
                                          << QStringList{};
        QTest::newRow("refused entries") << QStringList{"#osoby=A:1,B:x,C,D:4"} << QStringList{"A (1 minut)", "D (4 minut)"}
                                         << QStringList{"'x' is not a valid integer value.", "'' is not a valid integer value."};
        QTest::newRow("two arguments, one after the other")
            << QStringList{"#osoby=A:1", "@link.txt"} << QStringList{"A (1 minut)", "F (5 minut)", "G (6 minut)"} << QStringList{};
        QTest::newRow("files that give no task")
            << QStringList{"@missing.txt", "#osoby=A:1,B:x", "@folder", "@pipe", "@notes.txt"} << QStringList{"A (1 minut)"}
            << QStringList{"Soubor '@missing.txt' nelze přečíst.", "Soubor '@folder' nelze přečíst.",
                           "Soubor '@pipe' nelze přečíst.", "Soubor '@notes.txt' neobsahuje odkaz na úlohu.",
                           "'x' is not a valid integer value."};
        QTest::newRow("an address without a task") << QStringList{"https://example.org/index.html", "#jinak"}
                                                   << QStringList{} << QStringList{};
    }

    void aTaskOpensAsInThePage() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, boxes);
        QVERIFY(folder.isValid());
        // A file that an editor saved: a byte-order mark, Windows line ends, a blank line after it.
        const QString link = Write("link.txt", "\xEF\xBB\xBFhttp://h/index.html#osoby=F:5,G:6\r\n\r\n");
        const QString notes = Write("notes.txt", "Úkol na zítra: #osoby=A:1\n");
        QVERIFY(QDir(folder.path()).mkpath("folder"));
        // A pipe that nobody writes to would hold the start up for ever, were it read.
        QVERIFY(QFile::exists(folder.filePath("pipe")) || mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600) == 0);
        std::vector<std::string> given;
        for (QString a : arguments) {
            a.replace("@link.txt", link).replace("@notes.txt", notes).replace("@", folder.path() + "/");
            given.push_back(a.toStdString());
        }
        for (QString& box : boxes) box.replace("@", folder.path() + "/");
        const std::unique_ptr<TForms> forms = Start(given);
        QCOMPARE(MainRows(*forms), rows);
        QStringList seen;
        // Read as one line: a box breaks its lines where they reach its width.
        while (QApplication::activeModalWidget()) seen << TakeOpenBox().text.replace('\n', ' ');
        QCOMPARE(seen, boxes);
    }

    // The copied link opens the same roster: the page's address that the build was given, the
    // roster's fragment after it; it is read back by the program as its own argument.
    void theCopiedLinkOpensTheSameRoster() {
        const std::unique_ptr<TForms> first = Start({"#osoby=a%2Cb:5,100%20%25:10,%231%20:3,%E6%BC%A2%E5%AD%97%3A:$A"});
        const QStringList rows = MainRows(*first);
        QCOMPARE(rows.size(), 4);
        QApplication::clipboard()->clear();
        first->Controller->MenuChosen(zur::RunCommand::CopyTaskLink);
        const QString link = QApplication::clipboard()->text();
        QCOMPARE(link, QString(ZUR_PAGE_ADDRESS) + "#osoby=a%2Cb:5,100%20%25:10,%231%20:3,%E6%BC%A2%E5%AD%97%3A:10");
        const std::unique_ptr<TForms> second = Start({link.toStdString()});
        QCOMPARE(MainRows(*second), rows);
    }

    // The program itself, before any display is needed.
    void helpSaysHowAndAnUnknownOptionIsRefused() {
        QProcess help;
        help.start(ZUR_PROGRAM, {"--help"});
        QVERIFY(help.waitForFinished(10000));
        QCOMPARE(help.exitCode(), 0);
        const QString text = QString::fromUtf8(help.readAllStandardOutput());
        QVERIFY(text.startsWith("Použití: zur-morvalo [ÚLOHA]...\n"));
        QVERIFY(text.contains(QString(ZUR_PAGE_ADDRESS) + "#osoby=A:1,B:2"));
        QVERIFY(text.contains("'#osoby=A:1,B:2'"));
        QVERIFY(text.contains("„Kopírovat odkaz na úlohu“"));

        QProcess unknown;
        unknown.start(ZUR_PROGRAM, {"#osoby=A:1", "--bogus"});
        QVERIFY(unknown.waitForFinished(10000));
        QCOMPARE(unknown.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(unknown.readAllStandardError()),
                 QString("zur-morvalo: neznámá volba '--bogus'\nNápovědu vypíše zur-morvalo --help.\n"));
        QCOMPARE(unknown.readAllStandardOutput(), QByteArray());
    }
};

int main(int argc, char** argv) {
    const char* sheet = "CommandLineTest.qss";
    std::ofstream(sheet) << "* { color: red; }";
    char reverse[] = "-reverse", stylesheet[] = "-stylesheet", file[] = "CommandLineTest.qss",
         plugins[] = "-platformpluginpath", folder[] = "/nonexistent";
    char* arguments[] = {argv[0], reverse, stylesheet, file, plugins, folder, nullptr};
    (void)argc;
    TApplication application(6, arguments);
    CommandLineTest test;
    char* testArguments[] = {argv[0], nullptr};
    return QTest::qExec(&test, 1, testArguments);
}

#include "CommandLineTest.moc"
