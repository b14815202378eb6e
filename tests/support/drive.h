// The real game, played through a running drive tool.
#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/json.h"
#include "support/process.h"

#include <gtest/gtest.h>

namespace brimlo {

class Drive : public Process {
public:
    explicit Drive(const std::vector<std::string>& arguments = {}) : Process("brimlo-drive", arguments) {}

    /// The answer, good or bad.
    Json attempt(const std::string& command) {
        writeLine(command);
        const auto line = readLine();
        if (!line)
            throw std::runtime_error("no answer to '" + command + "': " + finish().errors);
        return Json::parse(*line);
    }

    /// The answer to a command that has to succeed.
    Json send(const std::string& command) {
        Json answer = attempt(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
        return answer;
    }

    Json send(const std::string& command, Point point) {
        return send(command + ' ' + std::to_string(point.x) + ' ' + std::to_string(point.y));
    }

    Json get(const std::string& path) { return send("get " + path).at("object"); }

    Point pressPoint(const std::string& path) {
        const Json point = get(path).at("point");
        return {point.at(0), point.at(1)};
    }
};

} // namespace brimlo
