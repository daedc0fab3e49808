/*
 * Loads skeleton test data by name from the `anim` directory under LD_TEST_DATA, a path the build
 * has to define.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/resource/ResourceLoader.h"

namespace animtest {

inline std::string DataPath(const std::string& name) {
    return std::string(LD_TEST_DATA) + "/anim/" + name;
}

inline std::shared_ptr<eng::SkeletonData> Load(const std::string& name) {
    return eng::ResourceLoader::Load<eng::SkeletonData>(DataPath(name));
}

}  // namespace animtest
