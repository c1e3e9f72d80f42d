<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Menu</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<ol class="progress"><li class="done">Photo</li><li class="done">Detection</li><li class="done">Adjust</li><li class="now">Tuning</li></ol>
<h1>What would you like to try?</h1>
<p>Your wheels are ready. Pick a modification; you can combine them.</p>
<nav class="menu"><a href="simujante_en.php"><b>Rims</b><span>nine designs, then brakes and larger sizes</span></a><a href="simustick_en.php"><b>Stickers</b><span>eight designs, eight colours</span></a><a href="simutrappe_en.php"><b>Fuel-flap cover</b><span>five racing caps</span></a><a href="simuantenne_en.php"><b>Antenna</b><span>shark fin, whip…</span></a></nav>
<h2>Also:</h2>
<ul class="where"><li><b>bottom left</b>: lower the car by 30 to 60 mm;</li><li><b>bottom right</b> (once a rim is chosen): discs, calipers, larger rims;</li><li><b>top</b>: save, and once you have made a change, before / after and sepia.</li></ul>
<h2>Circles not right?</h2>
<div class="actions"><a class="button wide" href="app:detect">Detect again</a><a class="button wide" href="app:dialog_taille_en">Change the rim size</a></div>
</body>
</html>
