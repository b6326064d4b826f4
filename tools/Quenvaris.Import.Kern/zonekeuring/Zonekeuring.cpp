// quenvaris-zonekeuring FILE
//
// Tells whether ICU can read the time-zone file FILE (a zoneinfo64.res) before
// the program lets ICU use it: it opens the file as a resource bundle, reads the
// version of its rules and walks every value in it, so that every offset the
// file holds is followed once. Exit code 0 when that succeeds, 1 when it does
// not, 2 on a wrong call. ICU trusts the files it reads and a damaged one may
// crash it; here that ends only this process, which the program counts as an
// unreadable file. It is a program of its own, started afresh, because a copy of
// a program with several threads (fork without exec) may only make
// async-signal-safe calls, and ICU allocates.

#include <unicode/ures.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// How deep resources nest in a zone file is a handful of levels; a damaged file
// could claim a cycle.
constexpr int GrootsteDiepte = 16;

using Bundel = std::unique_ptr<UResourceBundle, decltype(&ures_close)>;

bool Doorloop(UResourceBundle* bron, int diepte, std::uint32_t& som)
{
    UErrorCode fout = U_ZERO_ERROR;
    int32_t lengte = 0;
    switch (ures_getType(bron)) {
    case URES_STRING: {
        const UChar* tekst = ures_getString(bron, &lengte, &fout);
        for (int32_t i = 0; U_SUCCESS(fout) && i < lengte; ++i)
            som += tekst[i];
        break;
    }
    case URES_BINARY: {
        const uint8_t* bytes = ures_getBinary(bron, &lengte, &fout);
        for (int32_t i = 0; U_SUCCESS(fout) && i < lengte; ++i)
            som += bytes[i];
        break;
    }
    case URES_INT_VECTOR: {
        const int32_t* getallen = ures_getIntVector(bron, &lengte, &fout);
        for (int32_t i = 0; U_SUCCESS(fout) && i < lengte; ++i)
            som += static_cast<std::uint32_t>(getallen[i]);
        break;
    }
    case URES_INT:
        som += static_cast<std::uint32_t>(ures_getInt(bron, &fout));
        break;
    case URES_TABLE:
    case URES_ARRAY:
        if (diepte >= GrootsteDiepte)
            return false;
        ures_resetIterator(bron);
        while (ures_hasNext(bron)) {
            const Bundel kind(ures_getNextResource(bron, nullptr, &fout), &ures_close);
            if (U_FAILURE(fout) || !kind || !Doorloop(kind.get(), diepte + 1, som))
                return false;
        }
        break;
    default:
        return false;
    }
    return U_SUCCESS(fout);
}

bool IsLeesbaar(const std::filesystem::path& bestand)
{
    // ICU opens <folder>/<name>.res from a folder given with its final separator.
    const std::filesystem::path ouder = bestand.has_parent_path() ? bestand.parent_path() : ".";
    const std::string map = (ouder / "").string();
    const std::string naam = bestand.stem().string();

    UErrorCode fout = U_ZERO_ERROR;
    const Bundel bundel(ures_openDirect(map.c_str(), naam.c_str(), &fout), &ures_close);
    if (U_FAILURE(fout) || !bundel)
        return false;
    int32_t lengte = 0;
    ures_getStringByKey(bundel.get(), "TZVersion", &lengte, &fout);
    if (U_FAILURE(fout) || lengte == 0)
        return false;
    std::uint32_t som = 0;
    const bool gelezen = Doorloop(bundel.get(), 0, som);
    // A volatile store, so that no read is optimised away.
    volatile std::uint32_t bewaard = som;
    static_cast<void>(bewaard);
    return gelezen;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path bestand(argv[1]);
    if (bestand.extension() != ".res" || bestand.stem().empty())
        return 2;
    return IsLeesbaar(bestand) ? 0 : 1;
}
