<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Placer l’autocollant</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<h1>Placez votre autocollant</h1>
<div class="adjust">
<div><span class="label">Déplacer</span><div class="pad"><a class="button up" href="app:stick_up" title="Monter">↑</a><a class="button left" href="app:stick_left" title="À gauche">←</a><a class="button right" href="app:stick_right" title="À droite">→</a><a class="button down" href="app:stick_down" title="Descendre">↓</a></div></div>
<div class="sizes-block" style="flex:1"><span class="label">Taille</span><div class="sizes"><a class="button" href="app:stick_plus">+ Agrandir</a><a class="button" href="app:stick_moins">− Réduire</a><a class="button" href="app:stick_reverse">⇆ Miroir</a></div></div>
</div>
<p class="hint">Le miroir retourne l’élément et le place près de la roue droite. Astuce : vous pouvez aussi le faire glisser à la souris sur la photo.</p>
<h2>Couleur</h2><div class="swatches"><a class="swatch" href="app:color_black"><i style="background:#000"></i>Noir</a><a class="swatch" href="app:color_white"><i style="background:#fff"></i>Blanc</a><a class="swatch" href="app:color_blue"><i style="background:#0000ff"></i>Bleu</a><a class="swatch" href="app:color_red"><i style="background:#ff0000"></i>Rouge</a><a class="swatch" href="app:color_green"><i style="background:#00ff00"></i>Vert</a><a class="swatch" href="app:color_yellow"><i style="background:#ffff00"></i>Jaune</a><a class="swatch" href="app:color_cyan"><i style="background:#00ffff"></i>Cyan</a><a class="swatch" href="app:color_magenta"><i style="background:#ff00ff"></i>Magenta</a></div>
<div class="footer-links"><a class="link" href="simustick.php">Autre autocollant</a><a class="link" href="index_ok.php">← Retour au menu</a></div>
</body>
</html>
