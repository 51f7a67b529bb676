#!/bin/sh
# Writes docs/balance.md: the balance simulator's table and plot of the shipped campaign for the
# typical and the strong player, and how long the simulation took. Run from the project's root
# after `make build`; PLAYS (default 50) plays per level, on CORES (default 4) processors.
set -eu
PLAYS=${PLAYS:-50}
CORES=${CORES:-4}
game=./build/release/lanethrow
out=docs/balance.md
mkdir -p docs/balance
{
  echo "# Balance of the campaign"
  echo
  echo "Produced by \`tools/balance-report.sh\` (PLAYS=$PLAYS, CORES=$CORES): every level played $PLAYS times"
  echo "(seeds 1 to $PLAYS) by the autoplay bot as each kind of player, each play from a save at its"
  echo "level with the coins of the levels before it. A play is one process of the game, so the"
  echo "time includes starting the game and loading the level for every play. The levels come from"
  echo "\`tools/campaign/levels.json\` (see \`tools/campaign/make-levels.py\` and \`tune.py\`)."
  for skill in typical strong; do
    start=$(date +%s.%N)
    table=$(taskset -c "0-$((CORES - 1))" "$game" --simulate "$PLAYS" --jobs "$CORES" --skill "$skill" \
      --csv "docs/balance/$skill.csv" --plot "docs/balance/$skill.svg")
    end=$(date +%s.%N)
    echo
    echo "## The $skill player"
    echo
    echo "![Win rate and duration by level, $skill player](balance/$skill.svg)"
    echo
    echo '```'
    echo "$table"
    echo '```'
    echo
    printf 'Simulated in %.1f s on %s processors (`%s --simulate %s --jobs %s --skill %s`).\n' \
      "$(echo "$end - $start" | bc)" "$CORES" "lanethrow" "$PLAYS" "$CORES" "$skill"
  done
  start=$(date +%s.%N)
  taskset -c 0-3 "$game" --simulate 50 --jobs 4 --skill typical > /dev/null
  end=$(date +%s.%N)
  echo
  echo "## Speed"
  echo
  printf 'All %s levels, 50 plays each, as the typical player on 4 processors: %.1f s.\n' \
    "$(tail -n +2 docs/balance/typical.csv | wc -l)" "$(echo "$end - $start" | bc)"
  echo
  echo "## Coins and the shop"
  echo
  echo "What the typical player earns in a level (a win's reward, or the part of it a defeat pays) against"
  echo "the shop's prices (\`tools/campaign/shop-fit.py\`):"
  echo
  echo '```'
  tools/campaign/shop-fit.py docs/balance/typical.csv
  echo '```'
} > "$out"
echo "Wrote $out"
