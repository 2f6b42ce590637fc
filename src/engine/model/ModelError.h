#pragma once
/// A faulty model or shape file: says which file and where in it (a JSON path such as `parts[2].shapes[0].radius`),
/// so that the build or the content test can point the author straight at the line to mend.

#include <stdexcept>
#include <string>

namespace Engine {

class ModelError : public std::runtime_error {
public:
    ModelError(std::string file, std::string place, const std::string& problem)
        : std::runtime_error(file + (place.empty() ? "" : ": " + place) + ": " + problem), m_file(std::move(file)),
          m_place(std::move(place)) {}

    const std::string& File() const { return m_file; }
    const std::string& Place() const { return m_place; }

private:
    std::string m_file;
    std::string m_place;
};

} // namespace Engine
