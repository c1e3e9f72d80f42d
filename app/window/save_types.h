// The types the save chooser offers, in its order, and the name a choice
// gives: the picture's format follows its name's ending.
#pragma once

#include <functional>
#include <optional>
#include <string>

// The chooser's filter text: BMP, PNG, JPEG, then every file under the
// words `allFiles`.
std::string SaveTypeFilters(const std::string& allFiles);

// A name that already ends in one of the three types keeps it; any other
// takes the ending of the type chosen in the chooser, so picking PNG and
// typing "car" gives "car.png". With every file chosen the name stays.
std::string WithChosenType(const std::string& path, int filterIndex);

// What the chooser's answer `typed` names: the path with the chosen type's
// ending. The chooser asked before replacing the file as typed, not the
// one the added ending names: `mayReplace` is asked about that one when it
// exists, and no name comes back when it says no.
std::optional<std::string> SavePathOfChoice(const std::string& typed, int filterIndex,
                                            const std::function<bool(const std::string&)>& mayReplace);
