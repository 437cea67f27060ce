// dorvanta-listd: the Top 20 list server. Serves /t20.txt and takes posts at /t.php, keeping the
// list in an SQLite file, or in a PostgreSQL database that several servers may share.
//   dorvanta-listd --port N --db FILE|postgresql://... [--listen ADDR] [--per-address N]
// (ADDR is 127.0.0.1 and N, the connections one client address may hold at once, 8 unless
// given; behind a load balancer, whose one address carries every client, give it more)
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "listd/list_http_server.h"
#include "listd/postgres_list_database.h"
#include "listd/sqlite_list_database.h"
#include "program_version.h"

namespace {

bool IsPostgresAddress(const std::string& db) {
    return db.starts_with("postgresql://") || db.starts_with("postgres://");
}

// The database the --db option names; null (and the reason on stderr) when it cannot be opened.
std::unique_ptr<dv::ListDatabase> OpenDatabase(const std::string& db) {
    std::string error;
    if (IsPostgresAddress(db)) {
        auto postgres = std::make_unique<dv::PostgresListDatabase>();
        if (postgres->Open(db, error)) return postgres;
    } else {
        auto sqlite = std::make_unique<dv::SqliteListDatabase>();
        if (sqlite->Open(db, error)) return sqlite;
    }
    std::fprintf(stderr, "dorvanta-listd: cannot open the database: %s\n", error.c_str());
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dorvanta-listd"));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("The Top 20 list server of Dorvanta."));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    options.addOptions(
        {{QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
          QStringLiteral("N")},
         {QStringLiteral("db"),
          QStringLiteral("SQLite file that keeps the list, or a postgresql:// address."),
          QStringLiteral("FILE|ADDRESS")},
         {QStringLiteral("listen"), QStringLiteral("Address to listen on."), QStringLiteral("ADDR"),
          QStringLiteral("127.0.0.1")},
         {QStringLiteral("per-address"),
          QStringLiteral("Connections one client address may hold at once."), QStringLiteral("N"),
          QString::number(dv::ConnectionLimits{}.PerAddress)}});
    // Answered here rather than by QCommandLineParser::process, which leaves through exit().
    if (!options.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "dorvanta-listd: %s\n", qPrintable(options.errorText()));
        return 2;
    }
    if (options.isSet(help)) {
        std::fputs(qPrintable(options.helpText()), stdout);
        return 0;
    }
    if (options.isSet(version)) {
        std::printf("dorvanta-listd %.*s\n", int(dv::kProgramVersion.size()),
                    dv::kProgramVersion.data());
        return 0;
    }

    const QString portText = options.value(QStringLiteral("port"));
    const QString db = options.value(QStringLiteral("db"));
    const QString listen = options.value(QStringLiteral("listen"));
    bool portOk = false;
    const uint port = portText.toUInt(&portOk);
    const QHostAddress address(listen);
    const QString perAddressText = options.value(QStringLiteral("per-address"));
    dv::ConnectionLimits limits;
    bool perAddressOk = false;
    limits.PerAddress = perAddressText.toInt(&perAddressOk);
    QString problem;
    if (portText.isEmpty() || db.isEmpty())
        problem = QStringLiteral("--port N and --db FILE|ADDRESS are required");
    else if (!portOk || port > 65535)
        problem = QStringLiteral("--port %1: not a port number").arg(portText);
    else if (address.isNull())
        problem = QStringLiteral("--listen %1: not an IP address").arg(listen);
    else if (!perAddressOk || limits.PerAddress < 1 || limits.PerAddress > limits.Total)
        problem = QStringLiteral("--per-address %1: not a number 1..%2")
                      .arg(perAddressText)
                      .arg(limits.Total);
    if (!problem.isEmpty()) {
        std::fprintf(
            stderr,
            "dorvanta-listd: %s\nusage: dorvanta-listd --port N --db FILE|postgresql://... "
            "[--listen ADDR] [--per-address N]\n",
            qPrintable(problem));
        return 2;
    }

    const std::unique_ptr<dv::ListDatabase> database = OpenDatabase(db.toStdString());
    if (!database) return 1;
    dv::ListHttpServer server(*database, limits);
    QString listenError;
    if (!server.Listen(address, quint16(port), listenError)) {
        std::fprintf(stderr, "dorvanta-listd: cannot listen: %s\n", qPrintable(listenError));
        return 1;
    }
    std::printf("dorvanta-listd listening on %s:%u\n", qPrintable(address.toString()),
                unsigned(server.Port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
