/*
 * Writes the gathered bytes to a file in binary mode, replacing its contents, and throws if the
 * stream has failed.
 */
#include "tools/content/ByteWriter.h"

#include <fstream>
#include <stdexcept>

namespace content {

void ByteWriter::Save(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(m_bytes.data()), std::streamsize(m_bytes.size()));
    if (!file)
        throw std::runtime_error(path + ": cannot write");
}

} // namespace content
