/*
 * Turns hinges into plain records, the records into text with one JSON object per line, and both
 * back again. Saving runs through getAllJoint and toJson, loading through fromJson and
 * applyJoints, which pairs records with hinges by node name. A number without bound is infinity in
 * a record, null in the text and the largest float in a joint, so each crossing converts it.
 */
#include "battle/rig/JointUtility.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "core/util/UniGOFunc.h"
#include "engine/base/Letters.h"

namespace JointUtility {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kLargest = std::numeric_limits<float>::max();

// The constructor, write and read all loop over this table, so a number added here is converted,
// saved and loaded together. The keys are part of the saved text: after a renaming, older text no
// longer supplies that value.
constexpr std::pair<const char*, float StickmanJoint::*> kNumbers[] = {
    {"motorSpeed", &StickmanJoint::motorSpeed}, {"maxMotorTorque", &StickmanJoint::maxMotorTorque},
    {"limitMin", &StickmanJoint::limitMin},     {"limitMax", &StickmanJoint::limitMax},
    {"breakForce", &StickmanJoint::breakForce}, {"breakTorque", &StickmanJoint::breakTorque},
};

float forRecord(float value) {
    // The largest float is what forJoint writes for infinity, so a joint set from a record gives
    // the same record again.
    return std::isinf(value) || value == kLargest ? kInfinity : value;
}

float forJoint(float value) {
    return std::isinf(value) ? kLargest : value;
}

std::string write(const StickmanJoint& record) {
    Json json{{"name", record.name}, {"useMotor", record.useMotor}, {"useLimit", record.useLimit}};
    // JSON has no infinity, and the library writes it as null.
    for (const auto& [key, number] : kNumbers) json[key] = record.*number;
    return json.dump();
}

StickmanJoint read(const std::string& line) {
    const Json json = Json::parse(line);
    StickmanJoint record;
    record.name = json.value("name", "");
    record.useMotor = json.value("useMotor", false);
    record.useLimit = json.value("useLimit", false);
    for (const auto& [key, number] : kNumbers) {
        // Null is read back as infinity, while a missing key leaves the record's default in place.
        if (json.contains(key)) record.*number = json[key].is_null() ? kInfinity : json[key].get<float>();
    }
    return record;
}

}  // namespace

StickmanJoint::StickmanJoint(const HingeJoint& joint, std::string_view childImage)
    : StickmanJoint(joint.node().name, joint.useMotor, joint.motor.speed, joint.motor.maxTorque,
                    joint.useLimits, joint.limits.lower, joint.limits.upper, joint.breakForce,
                    joint.breakTorque) {
    // Done before the image's rotation is added, so that an unbounded limit is already infinite
    // and the addition cannot alter it.
    for (const auto& [key, number] : kNumbers) this->*number = forRecord(this->*number);
    if (const Node* image = childImage.empty() ? nullptr : joint.node().findChild(childImage)) {
        // Limits of -20 to 40 with an image turned by 15 are recorded as -5 to 55. Without a name
        // or a matching child they stay as they are.
        limitMin += image->rotation();
        limitMax += image->rotation();
    }
}

StickmanJoint::StickmanJoint(std::string name, bool useMotor, float motorSpeed, float maxMotorTorque,
                             bool useLimit, float limitMin, float limitMax, float breakForce,
                             float breakTorque)
    : name(std::move(name)),
      useMotor(useMotor),
      useLimit(useLimit),
      motorSpeed(motorSpeed),
      maxMotorTorque(maxMotorTorque),
      limitMin(limitMin),
      limitMax(limitMax),
      breakForce(breakForce),
      breakTorque(breakTorque) {}

void StickmanJoint::applyToJoint(HingeJoint& joint, bool limit, bool motor, bool breakforce) const {
    // Each group is taken over whole, with its use flag, or not touched at all.
    if (limit) {
        joint.limits = {forJoint(limitMin), forJoint(limitMax)};
        joint.useLimits = useLimit;
    }
    if (motor) {
        joint.motor = {forJoint(motorSpeed), forJoint(maxMotorTorque)};
        joint.useMotor = useMotor;
    }
    if (breakforce) {
        joint.breakForce = forJoint(breakForce);
        joint.breakTorque = forJoint(breakTorque);
    }
}

std::vector<StickmanJoint> getAllJoint(const std::vector<Node*>& list, std::string_view childImage) {
    std::vector<StickmanJoint> records;
    for (const Node* node : list) {
        if (const auto* hinge = node->find<HingeJoint>()) records.emplace_back(*hinge, childImage);
    }
    return records;
}

void applyJoints(const Node& gameObject, const std::vector<StickmanJoint>& joints) {
    for (const Node* node : UniGOFunc::getAllChildren(gameObject)) {
        auto* hinge = node->find<HingeJoint>();
        if (!hinge) continue;
        // With several records of one name the first counts. A hinge that has no record keeps its
        // settings.
        const auto record = std::ranges::find_if(
            joints, [&](const StickmanJoint& joint) { return equalIgnoringCase(joint.name, node->name); });
        if (record != joints.end()) record->applyToJoint(*hinge, true, true, true);
    }
}

std::string toJson(const std::vector<StickmanJoint>& jointParameters) {
    std::string text;
    // Every record ends its line, the last one too; no records give an empty text, which fromJson
    // reads as none.
    for (const StickmanJoint& record : jointParameters) text += write(record) + '\n';
    return text;
}

std::string toJson(const Node& gameObject) {
    return toJson(getAllJoint(UniGOFunc::getAllChildren(gameObject)));
}

std::vector<StickmanJoint> fromJson(std::string_view json) {
    std::vector<StickmanJoint> records;
    std::istringstream lines{std::string(json)};
    for (std::string line; std::getline(lines, line);) {
        // Blank lines would make the parser throw, so they are skipped.
        if (!isBlankText(line)) records.push_back(read(line));
    }
    return records;
}

void fromJson(const Node& gameObject, std::string_view json) {
    // The whole text is parsed before the first hinge is touched, so a malformed line throws and
    // leaves the tree unchanged.
    applyJoints(gameObject, fromJson(json));
}

}  // namespace JointUtility
