-- wrk script: player-centred classic rankings of random seeded players on their own levels
-- (the pattern of ServerBench.cpp's seed: player p holds levels p % 4 + 1, + 5, ... up to 8).
math.randomseed(7)
request = function()
  local player = math.random(0, 9999)
  local level = (player % 4 + 4 * math.random(0, 7)) % 32 + 1
  return wrk.format("GET", wrk.path .. "db_get_scores.php?uid=p" .. player .. "&lid=" .. level)
end
