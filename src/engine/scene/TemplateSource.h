/// Turns a template file into one plain tree: parameters filled in, repeats unrolled and every `extends` merged.
#pragma once

#include "engine/scene/Json.h"

namespace q7::TemplateSource {

/// The file under assets/ that a template name stands for, without ".json". Empty if there is none.
std::string Locate(std::string_view name);

/// Every template's file, sorted.
const std::vector<std::string>& AllFiles();

/// The file as it is written, read once until ForgetSources. Throws if it is missing or broken.
const Json& Source(const std::string& file);

/// Drops the files read: a template flattened later reads its file again.
void ForgetSources();

/// Without arguments kept for the engine's life. Throws, naming the file and the place.
const Json& Flatten(const std::string& file, const Json& arguments = Json::object());

/// Flattens a file to build from, without arguments. Kept until it is forgotten.
const Json& Read(const std::string& file);

/// Drops the tree of a file flattened without arguments, which must not be in use.
void Forget(const std::string& file);

/// How many flattened trees are held.
size_t HeldCount();

/// Drops what was flattened with arguments, or only for other templates to extend: they copy it.
void ForgetExtended();

}  // namespace q7::TemplateSource
