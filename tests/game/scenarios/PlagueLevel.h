#pragma once

// Level 1's grass with its main building and a plague record whose quest is
// off, so that each test builds its own manager over the nests and houses it
// adds: the rules and reveal times in the metadata, goal 119 open.

#include "../buildings/QuestLevel.h"

#include "descriptors/DescriptorPoint.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "metadata/wrappers/Level.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/PlagueRatNest.h"

#include <string>

namespace plaguetest {

class PlagueLevel : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) + placed;
        levelMetadata = R"(<field name="PlagueQuest">
            <simplefield name="EnableQuest" value="false"/>
            <field name="PlagueRules">
              <simplefield name="StartSaturation" value="1"/>
              <simplefield name="StartPeriod" value="5"/>
              <simplefield name="StartChance" value="10"/>
              <simplefield name="EndSaturation" value="3"/>
              <simplefield name="EndPeriod" value="3"/>
              <simplefield name="EndChance" value="12"/>
              <simplefield name="ProgressionTime" value="1"/></field>
            <simplefield name="Time0" value="0.5"/>
            <simplefield name="Time1" value="1"/>
            <simplefield name="Time2" value="1"/>
            <simplefield name="Time3" value="5"/></field>)";
        QuestLevel::SetUp();
        SetGoal(Game::LevelScenarioPlague::kStopPlagueGoal, 1);
    }
    void TearDown() override
    {
        plague.Release();
        QuestLevel::TearDown();
    }

    static MetadataNative::Plague& Record()
    {
        return Game::ObjectAs<Game::Metadata::Level>(Level().metadata)->record->PlagueQuest;
    }
    // A nest of kind 0 whose rats leave from its second worker point.
    static Game::PlagueRatNest& AddNest(float alpha = 1.0f)
    {
        static Game::PlagueRatNestEditor type;
        static Game::GameObjectEditor placed;
        if (type.WorkerPoints.Count() == 0) {
            type.Name = String("Objects\\plague\\test_nest");
            type.WorkerPoints.Add(Game::DescriptorPoint{32, 70});
            type.WorkerPoints.Add(Game::DescriptorPoint{6, 60});
            placed.X = 300;
            placed.Y = 500;
        }
        HandleOf<Game::PlagueRatNest> nest(Level().CreateObject(&type, &placed));
        nest->alpha = alpha;
        Level().AddObject(nest);
        return *nest;
    }
    static Game::PlagueHouse& AddHouse(bool infected)
    {
        HandleOf<Game::PlagueHouse> house = New<Game::PlagueHouse>();
        house->infected = infected;
        Level().AddObject(house);
        return *house;
    }
    // The level's manager over what stands now, started as loading does.
    Game::LevelScenarioPlague& StartPlague()
    {
        plague = New<Game::LevelScenarioPlague>();
        Level().scenario = Level().AddObject(plague);
        plague->Start();
        return *plague;
    }

    // Placed besides the main building.
    std::string placed;
    HandleOf<Game::LevelScenarioPlague> plague;
};

} // namespace plaguetest
