#pragma once

#include "engine/devices.h"
#include "engine/scenes/node.h"

namespace engine {

/// Reads XML files into nodes, working out their includes, rigs, repeats, parameters and styles.
class DocumentReader {
public:
    explicit DocumentReader(DataFolder& data);
    ~DocumentReader();

    /// Null when there is no such file.
    std::unique_ptr<Node> read(const std::string& path);

private:
    class Expander;
    std::unique_ptr<Expander> expander_;
};

} // namespace engine
