"""The numbers that a designer tunes. Times are minutes of play; planets are listed in opening order."""

HOUR = 60

# The schedule that the prices are made to fit.
PLANET_OPENS = [hours * HOUR for hours in (0, 3, 7, 12, 18, 25, 33, 42)]
GAME_ENDS = 50 * HOUR
LAB_BUILT = 6 * HOUR
REFINERY_BUILT = 17 * HOUR

# A planet reaches item n of each part FIRST_ITEM * n ** ITEM_SLOWDOWN minutes after it opens. Each later planet
# climbs faster by PLANET_HURRY. Vehicles keep the start planet's pace.
FIRST_ITEM = 6
ITEM_SLOWDOWN = 2.07
PLANET_HURRY = 0.15
MINER_HIRED_AT_ITEM = [0, 2.2, 4, 6, 8.5]

# Drill power. It is the same on every planet, because the game works out all planets' drills from the file of the
# planet on screen.
FIRST_POWER = {"drill": 56, "body": 44}
POWER_PER_ITEM = 1.7
POWER_PER_LEVEL = 0.025

# The share of the income that each kind of purchase takes.
PART_SHARE = {"equip": 0.08, "elevator": 0.07, "drill": 0.09, "body": 0.075, "cooler": 0.06}
VEHICLE_SHARE = 0.04
# Training is paid a press at a time, and its list is the first the player looks at: presses that cost little next to
# the income take all the gold, and the drill waits.
MINER_SHARE = 0.16
SPACE_SHARE = 0.19
BUILDING_SHARE = 0.15
LEVEL_SHARE = 0.65  # of a part's share; the rest buys the next item
LEVEL_PRICE_GROWTH = 1.06
NEWER_PLANET_WEIGHT = 1.5  # how much more a planet takes than the one before it
LEAST_PRICE_GROWTH = 1.25  # from one item to the next

# Shares of the time between two items.
BUILD_TIME_SHARE = 0.10
GATHER_TIME_SHARE = 0.06
# The launcher, the shuttle and the launch are due at these shares of the time between two planets.
STAGES_DUE = [0.5, 0.75, 1.0]
STAGE_BUILD_TIME_SHARE = 0.06

# Storage holds this many minutes of production: with the first vehicle, and with the last.
STORAGE_MINUTES = (10, 30)
STORAGE_ONE_BUILD_MAY_TAKE = 0.45
# A build asks only for minerals found above this share of the depth that the schedule expects, for players who lag.
MINERAL_DEPTH_MARGIN = 0.8

# The sixteen common minerals. A mineral's count is how many floors it takes to yield what one floor yields of stone,
# and its worth is what one floor of it earns.
FIRST_FLOORS = [1, 3, 5, 12, 20, 35, 55, 80, 120, 170, 240, 330, 450, 600, 800, 1100]
FIRST_COUNTS = [1, 7, 14]
COUNT_GROWTH = 1.28
WORTH_GROWTH = 1.15
SHALLOWER_PER_PLANET = 0.9
SPECIAL_MINERAL_PLENTY = 2  # each later planet is this much richer in three of them

# Each later planet's own mineral.
UNIQUE_FIRST_FLOOR = 2
UNIQUE_COUNT = 60
UNIQUE_WORTH = 60
UNIQUE_WORTH_GROWTH = 2.3

# What the laboratory and the refinery add, as a factor on the income by the end of the game.
EXTRAS_AT_END = 3

# Laboratory rows: the gain of one level, and the first level's price in minutes of income.
LAB_ROWS = {
    "equip": (0.04, 1.0),
    "elevator": (0.02, 1.0),
    "drill": (60, 0.5),
    "body": (60, 0.5),
    "cooler": (0.1, 3.0),
}
LAB_STORAGE = (0.1, 0.5)  # its gain is a share of the storage of the time

REFINERY_PRICE_GAIN = 0.02
REFINERY_PAYBACK = 60

# Rubies for a period of work, its minutes, the minutes that a level adds, and the gold for the first level.
MANAGERS = {
    "inventory": (20, 30, 3, 50_000),
    "mine": (10, 60, 5, 30_000),
    "exploration": (25, 30, 2, 80_000),
    "unit": (50, 20, 2, 120_000),
    "drill": (50, 20, 2, 120_000),
}

KEY_EXCHANGE_MINUTES = 4  # of a mineral's production, an hour after it is first found

# The lessons hand the player exactly this, so these prices do not follow the curves.
LESSON_TOOL_LEVELS_GOLD = 1000
LESSON_TOOL_GOLD = 1000
LESSON_TOOL_MINERALS = [(0, 1740), (1, 240), (2, 120)]
LESSON_TOOL_MINUTES = 1  # two rubies finish it

# The main quest: when each step is due, its target, and its rubies. A step without rubies pays gold.
QUEST_REWARD_MINUTES = 2  # of income
QUESTS = [
    (2, 2, 0),  # level up a miner
    (8, 20, 0),  # level up the second tool
    (10, 1, 10),  # second elevator
    (12, 1, 0),  # second drill head
    (14, 1, 20),  # second vehicle
    (17, 30_000, 20),  # hold gold
    (20, 10_000, 0),  # mine stone
    (25, 1, 30),  # third tool
    (28, 1, 100),  # third elevator; pays for the booster that comes next
    (30, 1, 0),  # use a booster
    (33, 50, 20),  # hammer game
    (45, 3_000, 0),  # stock silver
    (50, 1, 30),  # second miner
    (90, 1, 0),  # launcher
    (135, 1, 50),  # shuttle
    (180, 1, 0),  # second planet
    (200, 1, 50),  # space search
    (210, 10, 0),  # open boxes
    (220, 5, 60),  # manager levels
    (240, 1, 0),  # fourth drill head on the second planet
    (LAB_BUILT, 1, 100),  # laboratory
    (LAB_BUILT + 10, 1, 0),  # research
    (15 * HOUR, 250, 150),  # depth of the fourth planet
    (REFINERY_BUILT, 1, 200),  # refinery
    (REFINERY_BUILT + 10, 1, 0),  # refine
    (28 * HOUR, 1_000_000, 300),  # stock stardust
    (PLANET_OPENS[-1], 1, 500),  # last planet
    (GAME_ENDS, 1000, 2000),  # depth of the last planet
]
