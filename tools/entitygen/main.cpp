// entitygen: turns the entity schema into the entity classes of the app.
//   entitygen <schema file> <output folder>

#include "EntityWriter.h"
#include "Schema.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Binary mode hands the parser the file's bytes as they are, with no line-end conversion.
std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path &path, const std::string &text)
{
    // The stream is tested only after the write, which also catches a failed open, since output to
    // an unopened stream leaves it failed.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: entitygen <schema file> <output folder>\n";
        // Status 2 stands for wrong usage, 1 for a run that failed.
        return 2;
    }
    const std::filesystem::path schemaPath = argv[1];
    const std::filesystem::path outputDir = argv[2];
    try {
        // Parsing comes before the folder is created, so a schema error leaves the disk untouched.
        const Schema schema = parseSchema(readFile(schemaPath));
        std::filesystem::create_directories(outputDir);
        // A failed write ends the loop, and the files written before it stay.
        for (const auto &[name, text] : writeEntities(schema))
            writeFile(outputDir / name, text);
    } catch (const SchemaError &error) {
        std::cerr << schemaPath.string() << ":" << error.line << ": " << error.what() << "\n";
        return 1;
    } catch (const std::exception &error) {
        std::cerr << "entitygen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
