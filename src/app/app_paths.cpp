/*
 * Works out the data and asset folders from the environment and the program's own path.
 * DefaultDataDir and AssetsDir only compute a path, while PrepareDataDir and CheckAssets go to the
 * disk to see whether it can be used. A refusal travels as the string in PathResult, ready to
 * print.
 */
#include "app/app_paths.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace bunstack {

namespace fs = std::filesystem;

EnvLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, so an empty XDG_DATA_HOME falls through to
        // HOME.
        if (!value || !*value) return std::nullopt;
        return std::string(value);
    };
}

PathResult DefaultDataDir(const EnvLookup& env) {
    // Relative XDG paths are invalid by the base-directory rules and ignored.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "bunstack";
    if (auto home = env("HOME")) return fs::path(*home) / ".local" / "share" / "bunstack";
    // The explicit std::string picks the message side of PathResult; a bare literal converts to a
    // path just as well and would be ambiguous.
    return std::string("bunstack: no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)");
}

PathResult PrepareDataDir(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return fmt::format("bunstack: cannot create the data folder {}: {}", dir.string(), ec.message());
    if (!fs::is_directory(dir))
        return fmt::format("bunstack: the data folder {} is not a folder", dir.string());
    const fs::path probe = dir / ".write-test";
    {
        std::ofstream out(probe, std::ios::trunc);
        out << "ok";
        // A failed open also fails the write, so this one test covers both. The block closes the
        // probe before it is removed.
        if (!out) return fmt::format("bunstack: cannot write in the data folder {}", dir.string());
    }
    fs::remove(probe, ec);
    return dir;
}

fs::path AssetsDir(const fs::path& executable, const EnvLookup& env) {
    if (auto overridden = env("BUNSTACK_ASSETS")) return fs::path(*overridden);
    return executable.parent_path() / "assets";
}

fs::path FontPath(const fs::path& assets) {
    return assets / "fonts" / "glyph_atlas.hex";
}

PathResult CheckAssets(const fs::path& assets) {
    // With an error code, a folder that cannot be examined gives the message below instead of an
    // exception.
    std::error_code ec;
    if (!fs::is_directory(assets, ec))
        return fmt::format("bunstack: assets folder not found: {} (set BUNSTACK_ASSETS)", assets.string());
    const fs::path font = FontPath(assets);
    if (!fs::is_regular_file(font, ec)) return fmt::format("bunstack: font not found: {}", font.string());
    return assets;
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    // Without /proc, a relative argv0 is resolved against the current folder.
    return fs::absolute(argv0 ? fs::path(argv0) : fs::path("bunstack"), ec);
}

}  // namespace bunstack
