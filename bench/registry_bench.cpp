// The registry store's write under one deep key, at depths from 250 to 5,000 keys: each write
// takes in the file, changes one value and rewrites the whole file. Beside it, the raw side
// writes the same bytes to the same kind of file (QSaveFile, as the store does). Each pair is
// "<depth>/store" and "<depth>/raw"; the ratio is printed at the end against its target, 3,
// with the growth of the store's write from one depth to the next (linear: the depth's ratio).
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "bench/bench_report.h"
#include "platform/registry/registry_store.h"

namespace {

using registry::RegistryStore;
using registry::RegistryValue;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString deepPath(int depth)
{
    QString path = QStringLiteral("SOFTWARE\\Zanto Software\\Brenvo");
    for (int i = 0; i < depth; ++i)
        path += QStringLiteral("\\Poziom %1").arg(i, 4, 10, QLatin1Char('0'));
    return path;
}

// A file holding the deep key with one value, and a few ordinary settings.
QString storeFile(int depth)
{
    const QString file = folder().filePath(QStringLiteral("registry-%1.ini").arg(depth));
    QFile::remove(file);
    RegistryStore store(file);
    store.createKey(deepPath(depth));
    store.writeValue(deepPath(depth), QStringLiteral("Wartosc"), RegistryValue::fromText(QStringLiteral("x")));
    for (int i = 0; i < 50; ++i)
        store.writeValue(QStringLiteral("SOFTWARE\\Zanto Software\\Brenvo\\Zedezaz"), QStringLiteral("Ustawienie %1").arg(i),
                         RegistryValue::fromText(QString::number(i)));
    return file;
}

std::map<int, double> storeSeconds;

void store(benchmark::State& state, int depth)
{
    const QString file = storeFile(depth);
    RegistryStore registryStore(file);
    int n = 0;
    double total = 0;
    for (auto _ : state) {
        const double seconds = bench::secondsOf([&] {
            registryStore.writeValue(deepPath(depth), QStringLiteral("Wartosc"), RegistryValue::fromText(QString::number(++n)));
        });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    storeSeconds[depth] = total / double(state.iterations());
}

void raw(benchmark::State& state, int depth)
{
    QFile in(storeFile(depth));
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const QString file = folder().filePath(QStringLiteral("raw-%1.ini").arg(depth));
    for (auto _ : state) {
        bench::IterationTimer timer(state);
        QSaveFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.commit();
    }
}

} // namespace

#define REGISTRY_CASES(DEPTH)                                                                                          \
    BENCHMARK_CAPTURE(store, D##DEPTH, DEPTH)->Name(#DEPTH "/store")->UseManualTime()->Unit(benchmark::kMillisecond)  \
        ->Iterations(20);                                                                                              \
    BENCHMARK_CAPTURE(raw, D##DEPTH, DEPTH)->Name(#DEPTH "/raw")->UseManualTime()->Unit(benchmark::kMillisecond)      \
        ->Iterations(20)

REGISTRY_CASES(250);
REGISTRY_CASES(500);
REGISTRY_CASES(1000);
REGISTRY_CASES(2500);
REGISTRY_CASES(5000);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::RatioReporter reporter("store", "raw", 3);
    bench::runBenchmarks(argc, argv, reporter);
    std::printf("\n%-28s %10s\n", "growth of one write", "factor");
    for (auto it = storeSeconds.begin(); it != storeSeconds.end(); ++it) {
        const auto next = std::next(it);
        if (next != storeSeconds.end())
            std::printf("%9d -> %-15d %10.1f\n", it->first, next->first, next->second / it->second);
    }
    return 0;
}
