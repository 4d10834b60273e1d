// The program reads no command line: the toolkit's own options, handed to it, change nothing.
#include <QStyle>
#include <QTest>

#include <fstream>

#include "qt/Application.h"

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void toolkitOptionsAreIgnored() {
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);  // no -reverse
        QCOMPARE(qApp->styleSheet(), QString());                         // no -stylesheet
        QVERIFY(QCoreApplication::arguments().constFirst().endsWith("CommandLineTest"));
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
