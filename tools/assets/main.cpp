// piekarnia-assets: makes the game's data directory, checks one, or draws a contact
// sheet of the generated pictures.
//
//   piekarnia-assets OUTDIR          write OUTDIR/dane/* and a default OUTDIR/dane.dan
//   piekarnia-assets --check DIR     list every problem of DIR/dane/* (exit 1 if any)
//   piekarnia-assets --sheet FILE    write a PNG contact sheet of the generated set
//   piekarnia-assets --png DIR       write every generated picture and frame as a PNG
//   piekarnia-assets --listen DIR    write every clip as 16-bit WAV at each rate the game plays it
//   piekarnia-assets --icons DIR     write the program's icon as DIR/hicolor/NxN/apps/piekarnia.png
//   piekarnia-assets --films DIR     write each picture sequence played at its step times
//                                    (DIR/<scene>.png animated, DIR/<scene>_strip.png)
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/assets.h"
#include "core/check.h"
#include "core/data_set.h"
#include "core/sheet.h"
#include "films/preview.h"
#include "icon/icon.h"
#include "sounds/listen.h"

int main(int argc, char** argv) {
  const std::string usage =
      "usage: piekarnia-assets OUTDIR | --check DIR | --sheet FILE.png | --png DIR | --films DIR |"
      " --listen DIR | --icons DIR\n";
  if (argc != 2 && argc != 3) {
    std::fputs(usage.c_str(), stderr);
    return 2;
  }
  const std::string first = argv[1];
  // The preview options write into a folder of their own, made when it is missing.
  if (argc == 3 &&
      (first == "--png" || first == "--films" || first == "--listen" || first == "--icons")) {
    std::error_code made;
    std::filesystem::create_directories(argv[2], made);
  }
  const std::vector<assets::Entry> manifest = assets::Manifest();
  std::string error;
  if (first == "--check" && argc == 3) {
    const std::vector<std::string> problems =
        assets::CheckDirectory(argv[2], manifest, assets::SetRules());
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
  }
  if (first == "--sheet" && argc == 3) {
    if (!assets::WriteSheet(argv[2], manifest, assets::MakeAll(manifest), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (first == "--png" && argc == 3) {
    if (!assets::WritePreviews(argv[2], manifest, assets::MakeAll(manifest), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (first == "--listen" && argc == 3) return assets::ListenMain(argv[2]);
  if (first == "--icons" && argc == 3) {
    if (!assets::WriteIcons(argv[2], &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (first == "--films" && argc == 3) {
    if (!assets::WriteFilmPreviews(argv[2], manifest, assets::MakeAll(manifest), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 2 || first.starts_with("--")) {
    std::fputs(usage.c_str(), stderr);
    return 2;
  }
  if (!assets::WriteDataSet(first, manifest, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
